// The database switch window: any database file, the demonstration database
// or the personal database.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm_DB_wechseln : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DB_wechseln(QWidget* parent = nullptr);

    // Lays the panel over the whole window.
    void Panel_einpassen();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Switches to the file p after a backup; "0" asks with the open dialog.
    void Datenbank_wechseln(const QString& p);
    // Quick switch: 0 demonstration database, 1 personal database.
    void Default_DB_waehlen(int art);

    void FormShow();
    void FormKeyDown(QKeyEvent* e);

    QWidget* Pn_Andere_DB;
    QLabel *Label13, *Label1, *Label16, *Label24, *Label22, *Label23, *Label11, *Label17;
    QPlainTextEdit* Mm_DB1;
    QPushButton *Bt_Open_DB, *Bt_Open_PersDB, *Bt_DBUrsprung, *Bt_Ende_DB_Wechsel;
};

extern TForm_DB_wechseln* Form_DB_wechseln;

// Makes f the current database when it exists and opens as one; otherwise
// says why and reopens the current database. False when f was refused.
bool Datenbank_pruefen_und_oeffnen(const QString& f);

// After a switch or a new database: the text window's caption and status
// line name the current database.
void Datenbank_im_Textfenster_nennen();
