// The new-database window: asks for the name of a database to create in the
// data folder.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Start_Deckblatt : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Start_Deckblatt(QWidget* parent = nullptr);

    // Shows the window uncovered at this place, with an empty name and the
    // button off.
    void Neue_Datenbank_anbieten(const QPoint& ort);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    // Keeps only letters, digits, "-" and "_" (typed or pasted) and enables
    // Bt_ganz_neue_DB exactly when the name is not empty.
    void Edit_neueDBChange();
    // Return creates the database when the button is enabled.
    void Edit_neueDBReturn();
    void Bt_ganz_neue_DBClick();
    void Bt_DB_neu_AbbruchClick();

    QWidget *Pn_NeueDB_anlegen, *Pn_Deckblatt_Leerfeld;
    QLabel *Label_Zettora, *Label_persoenlich, *Label_neu;
    QLineEdit* Edit_neueDB;
    QPushButton *Bt_ganz_neue_DB, *Bt_DB_neu_Abbruch;
    QPlainTextEdit* Memo1;
};

extern TForm_Start_Deckblatt* Form_Start_Deckblatt;
