// The backup window and the backup operation of every kind.
#pragma once

#include "datastore/Sicherung_Dateinamen.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm_Datensicherung : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Datensicherung(QWidget* parent = nullptr);

    // Backup of the given kind.
    Sicherungsergebnis Datensicherung_n(Sicherungsart art);
    // Shows the window modal to the whole program.
    void Datensicherung_zeigen();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void BTSicherungDB3Click();
    void Bt_Sich_3Click();
    void Bt_DB_OrdnerClick();
    void Bt_DaSi_OrdnerClick();
    void Bt_Dasi_EndeClick();
    void FormShow();
    void FormKeyDown(QKeyEvent* e);

    QWidget* Pn_DaSi;
    QPushButton *BTSicherungDB3, *Bt_Sich_3, *Bt_DB_Ordner, *Bt_DaSi_Ordner, *Bt_Dasi_Ende;
    QLabel *Label39, *Lb_Dt_Pfad1;
    QPlainTextEdit *Memo4, *Memo6, *Memo7, *Memo9, *Memo20;

    Sicherungsergebnis Sicherung_im_Ordner(Sicherungsart art);
    Sicherungsergebnis Freie_Sicherung();
};

extern TForm_Datensicherung* Form_Datensicherung;
