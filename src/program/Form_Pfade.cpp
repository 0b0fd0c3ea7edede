/*
 * Builds a window of fixed size that lists six paths, each with a button that opens the matching
 * folder. The constructor creates the rows from a table, stores the new fields and buttons in the
 * members and then connects the buttons. Each time the window is shown, showEvent calls FormShow,
 * which copies the global path variables into the fields. The click handlers read those globals
 * again and not the field texts, so a button follows the current value even if its field was
 * filled earlier.
 */
#include "program/Form_Pfade.h"

#include "datastore/Globale_Routinen.h"
#include "datastore/Ordnerteil.h"
#include "platform/Bausteine.h"
#include "platform/Desktop.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "texts/F_Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The constructor does not set this pointer; the code that creates the window has to.
TForm_Pfade* Form_Pfade = nullptr;

TForm_Pfade::TForm_Pfade(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Pfade");
    setWindowTitle(QStringLiteral("Die Pfade in \"Zettora\""));
    setFixedSize(860, 373);
    setAutoFillBackground(true);
    Hintergrund_setzen(this, Farbe_Pfade);

    Lb_Programmpfade = Beschriftung_neu(this, "Lb_Programmpfade", QStringLiteral("Programmpfade:"), {20, 12, 300, 24});
    QFont kopf = Lb_Programmpfade->font();
    kopf.setBold(true);
    kopf.setUnderline(true);
    kopf.setPointSize(kopf.pointSize() + 2);
    Lb_Programmpfade->setFont(kopf);
    Schriftfarbe_setzen(Lb_Programmpfade, Farbe_Pfade_Ueberschrift);

    Bt_Pfad_Fenster_Schliessen =
        Knopf_neu(this, "Bt_Pfad_Fenster_Schliessen", QStringLiteral("Fenster schliessen"), {700, 10, 140, 28});

    // The members edit and knopf hold the address of a member pointer, so the loop can store the
    // widget it creates in the right member.
    struct Zeile {
        const char* beschriftung;
        QLineEdit** edit;
        const char* edit_name;
        QPushButton** knopf;
        const char* knopf_name;
    };
    // The order of the entries is the order of the rows from top to bottom.
    const Zeile zeilen[] = {
        {"Ihr Programm befindet sich hier:", &Ed_Prgramm_Pfad_und_Name, "Ed_Prgramm_Pfad_und_Name",
         &Bt_Prg_Pfad_oeffnen1, "Bt_Prg_Pfad_oeffnen1"},
        {"Der Pfad zum Programm:", &Ed_Prg_Pfad_nur_Pfad, "Ed_Prg_Pfad_nur_Pfad", &Bt_Prg_Pfad_oeffnen,
         "Bt_Prg_Pfad_oeffnen"},
        {"Die aktuell verwendete Datenbank:", &Ed_Datenbankpfad_pers, "Ed_Datenbankpfad_pers", &Bt_Pers_Pfad_oeffnen,
         "Bt_Pers_Pfad_oeffnen"},
        {"Die \"Default\"-Datenbank:", &Ed_DbPfad_und_Name_default, "Ed_DbPfad_und_Name_default",
         &Bt_Default_DB_Pfad_oeffnen, "Bt_Default_DB_Pfad_oeffnen"},
        {"Die aktuelle \"Init-Datei\"  (\"RezA.ini\") :", &Ed_Pfad_zu_InitTxt, "Ed_Pfad_zu_InitTxt",
         &Bt_Init_Pfad_oeffnen, "Bt_Init_Pfad_oeffnen"},
        {"Das aktuelle Datensicherungsverzeichnis         (Bitte löschen Sie gelegentlich alte Sicherungen "
         "manuell!)",
         &Ed_Pfad_zu_Datensicherung, "Ed_Pfad_zu_Datensicherung", &Bt_Pfad_ZttDaSi, "Bt_Pfad_ZttDaSi"},
    };
    int y = 48;
    // Rows start at y = 48, 101, 154, 207, 260 and 313. The last button ends at 313 + 19 + 27 =
    // 359, inside the fixed height of 373, so a seventh row starting at 366 would need a taller
    // window.
    for (const Zeile& z : zeilen) {
        // The captions are narrow string literals, one of them with an umlaut, so they are decoded
        // as UTF-8 explicitly.
        Beschriftung_neu(this, "", QString::fromUtf8(z.beschriftung), {20, y, 680, 18});
        auto* e = Feld_neu(this, z.edit_name, {20, y + 20, 700, 25}, true);
        Hintergrund_setzen(e, Farbe_Pfade_Feld);
        auto* b = Knopf_neu(this, z.knopf_name, QStringLiteral("...öffnen"), {730, y + 19, 110, 27});
        *z.edit = e;
        *z.knopf = b;
        y += 53;
    }

    // The connections have to come after the loop, because the button members have no value before
    // it. The first two buttons share one handler and open the same folder.
    verbinden(Bt_Prg_Pfad_oeffnen1, &QPushButton::clicked, this, "Programmordner öffnen",
              [this] { Bt_Prg_Pfad_oeffnenClick(); });
    verbinden(Bt_Prg_Pfad_oeffnen, &QPushButton::clicked, this, "Programmordner öffnen",
              [this] { Bt_Prg_Pfad_oeffnenClick(); });
    verbinden(Bt_Pers_Pfad_oeffnen, &QPushButton::clicked, this, "Datenbank-Ordner öffnen",
              [this] { Bt_Pers_Pfad_oeffnenClick(); });
    verbinden(Bt_Default_DB_Pfad_oeffnen, &QPushButton::clicked, this, "Ordner der Beispiel-Datenbank öffnen",
              [this] { Bt_Default_DB_Pfad_oeffnenClick(); });
    verbinden(Bt_Init_Pfad_oeffnen, &QPushButton::clicked, this, "Ordner der Einstellungen öffnen",
              [this] { Bt_Init_Pfad_oeffnenClick(); });
    verbinden(Bt_Pfad_ZttDaSi, &QPushButton::clicked, this, "Datensicherungs-Ordner öffnen",
              [this] { Bt_Pfad_ZttDaSiClick(); });
    verbinden(Bt_Pfad_Fenster_Schliessen, &QPushButton::clicked, this, "Programmpfade: Fenster schließen",
              [this] { Bt_Pfad_Fenster_SchliessenClick(); });
    Textfenster_verbinden(&TF_Text::Datensatz_angezeigt, this, "Programmpfade ausblenden", [this] { hide(); });
}

void TForm_Pfade::FormShow()
{
    // The globals are read on showing and not in the constructor, so a database changed in between
    // appears the next time the window is shown.
    Ed_Prgramm_Pfad_und_Name->setText(Programmdatei);
    Ed_Prg_Pfad_nur_Pfad->setText(Programmordner);
    Ed_Datenbankpfad_pers->setText(Aktuelle_Datenbank);
    Ed_DbPfad_und_Name_default->setText(Datei_Demo_DB);
    Ed_Pfad_zu_InitTxt->setText(Datei_Ini);
    Ed_Pfad_zu_Datensicherung->setText(Pfad_Sicherung);
    // With the focus on this button, the space bar closes the window.
    Bt_Pfad_Fenster_Schliessen->setFocus();
}

void TForm_Pfade::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Fehlergrenze("Programmpfade: Fenster zeigen", [this] { FormShow(); });
}

void TForm_Pfade::Bt_Prg_Pfad_oeffnenClick() { Desktop_oeffnen(Ordnerteil(Programmordner)); }
void TForm_Pfade::Bt_Pers_Pfad_oeffnenClick() { Desktop_oeffnen(Ordnerteil(Aktuelle_Datenbank)); }
void TForm_Pfade::Bt_Default_DB_Pfad_oeffnenClick() { Desktop_oeffnen(Ordnerteil(Datei_Demo_DB)); }
void TForm_Pfade::Bt_Init_Pfad_oeffnenClick() { Desktop_oeffnen(Ordnerteil(Datei_Ini)); }
// The backup path is passed on as it is, while the other handlers first send theirs through
// Ordnerteil.
void TForm_Pfade::Bt_Pfad_ZttDaSiClick() { Desktop_oeffnen(Pfad_Sicherung); }
// Hiding keeps the object and its widgets, so the window can be shown again through the same
// pointer.
void TForm_Pfade::Bt_Pfad_Fenster_SchliessenClick() { hide(); }
