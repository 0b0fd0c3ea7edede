// The paths window: where the program and its files are, each folder opened
// with the desktop's default handler.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm_Pfade : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Pfade(QWidget* parent = nullptr);

protected:
    // Runs the base class handler first, then FormShow, so the fields are refreshed each time the
    // window appears.
    void showEvent(QShowEvent* e) override;

private:
    // Writes to the edit members directly, so the constructor must have filled them.
    void FormShow();
    void Bt_Prg_Pfad_oeffnenClick();
    void Bt_Pers_Pfad_oeffnenClick();
    void Bt_Default_DB_Pfad_oeffnenClick();
    void Bt_Init_Pfad_oeffnenClick();
    void Bt_Pfad_ZttDaSiClick();
    void Bt_Pfad_Fenster_SchliessenClick();

    QLabel* Lb_Programmpfade;
    // Assigned in the constructor through a table of member addresses; a new field needs a table
    // entry there and a line in FormShow.
    QLineEdit *Ed_Prgramm_Pfad_und_Name, *Ed_Prg_Pfad_nur_Pfad, *Ed_Datenbankpfad_pers, *Ed_DbPfad_und_Name_default,
        *Ed_Pfad_zu_InitTxt, *Ed_Pfad_zu_Datensicherung;
    QPushButton *Bt_Prg_Pfad_oeffnen1, *Bt_Prg_Pfad_oeffnen, *Bt_Pers_Pfad_oeffnen, *Bt_Default_DB_Pfad_oeffnen,
        *Bt_Init_Pfad_oeffnen, *Bt_Pfad_ZttDaSi, *Bt_Pfad_Fenster_Schliessen;
};

extern TForm_Pfade* Form_Pfade;
