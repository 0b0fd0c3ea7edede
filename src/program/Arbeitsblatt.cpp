/*
 * Runs the start sequence of the main window and passes its keys to FormKeyDown. When the program
 * shows the window, FormShow resets fonts and paths and then looks for the settings file:
 * Init_gibts reads it and fills the start page, Init_gibt_es_nicht puts the consent page in front.
 * Consent writes the file and continues in Init_gibts. The start button finally hands
 * Startdatenbank to the list window FGrd. The steps share Ini_Liste, whose entries 7 and 8 hold
 * the program folder and the database path.
 */
#include "program/Arbeitsblatt.h"

#include "crypto/Form_cry_Maske.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Ini_Zeilen.h"
#include "datastore/Pfade.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"
#include "platform/Uhr.h"
#include "program/Anwendung.h"
#include "program/Einstellungen.h"
#include "program/Form_DB_Init_Einstellungen.h"
#include "program/Schriften.h"
#include "texts/F_Text.h"
#include "texts/logik/Textfenster_Texte.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

TArbeitsblatt* Arbeitsblatt = nullptr;

TArbeitsblatt::TArbeitsblatt(QWidget* parent) : QWidget(parent)
{
    // Must come first: setting the stamp writes to a label that Aufbauen creates.
    Aufbauen();
    Letzten_Programmstart_setzen(Ini_Werte().letzter_start);
}

// Until the first program end the file holds a placeholder, which is no date.
void TArbeitsblatt::Letzten_Programmstart_setzen(const QString& stempel)
{
    Startstempel = stempel;
    // A stamp equal to the default from Ini_Werte is the placeholder: the label stays empty, but
    // Startstempel still keeps it.
    Lb_letzter_Programmstart->setText(stempel == Ini_Werte().letzter_start ? QString() : stempel);
}

void TArbeitsblatt::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not run the start sequence again.
    if (!e->spontaneous())
        Fehlergrenze("Arbeitsblatt zeigen", [this] { FormShow(); });
}

void TArbeitsblatt::closeEvent(QCloseEvent* e) { e->ignore(); }

void TArbeitsblatt::keyPressEvent(QKeyEvent* e)
{
    if (!Fehlergrenze_Filter("Tastenbefehl", [this, e] { return FormKeyDown(e); }))
        QWidget::keyPressEvent(e);
}

void TArbeitsblatt::enterEvent(QEnterEvent* e)
{
    QWidget::enterEvent(e);
    Fehlergrenze("Arbeitsblatt nach vorn holen", [this] { FormMouseEnter(); });
}

void TArbeitsblatt::FormMouseEnter()
{
    raise();
    activateWindow();
}

bool TArbeitsblatt::eventFilter(QObject* objekt, QEvent* e)
{
    // Tested before the object, because Aufbauen installs this filter on every child widget.
    // Answering true keeps the key from the focused control.
    if (e->type() == QEvent::KeyPress)
        return Fehlergrenze_Filter("Tastenbefehl", [this, e] { return FormKeyDown(static_cast<QKeyEvent*>(e)); });
    if (objekt == Lb_Hinweis_Windows10) {
        if (e->type() == QEvent::Enter) {
            Pn_Windows10->move(88, 128);
            Pn_Windows10->raise();
        } else if (e->type() == QEvent::Leave) {
            // The window is 692 wide, so x = 4322 puts the panel out of sight without hiding it;
            // entering the label brings it back to x = 88.
            Pn_Windows10->move(4322, Pn_Windows10->y());
        }
    }
    return QWidget::eventFilter(objekt, e);
}

void TArbeitsblatt::FormShow()
{
    Erster_Start_setzen(false);
    if (FGrd) {
        Aufrufstatistik_aus();
        FGrd->Alles_einklappen();
    }
    FGrd->Titelsperre_und_Rubrikspalte_zuruecksetzen();
    if (F_Text)
        F_Text->Link_als_gespeichert_markieren();
    Lb_Shaped_ArbBlatt->setText(Versionszeile());
    Ini_Liste_setzen({});
    Pfade_festlegen();
    Schriften_Standard_setzen();
    Schriften_uebertragen();
    Textgroessen_nn(Standardgroesse_Buttontexte, Standardgroesse_Texte);
    if (Form_cry_Maske)
        Form_cry_Maske->Session_PW_Anfragen_zuruecksetzen();
    FGrd->Bedienelemente_Hinweis_ausblenden();
    Form_Haeufige_Suchworte->Keywords_laden();
    if (QFileInfo::exists(Datei_Ini)) {
        Init_gibts();
    } else {
        Fensterpositionen_initialisieren();
        Init_gibt_es_nicht();
    }
    Datum_heute_setzen(Datum_als_yymmdd(uhr().jetzt().date()));
}

void TArbeitsblatt::Init_gibts()
{
    Pn_ErsterStart_Zustimmung->hide();
    Pn_ErsterStart_Leerfeld->show();
    Ini_Datei_lesen();

    // value() answers an empty string for a line the file lacks, so a file that is too short fails
    // the check below instead of reading out of range.
    const QString ordner = Ini_Liste.value(7);
    const QString datenbank = Ini_Liste.value(8);
    // The entries hold only if the program still runs from the folder in entry 7, that folder
    // exists and entry 8 is a file. After a move from /alt to /neu, entry 7 still says /alt, and
    // the demonstration database is used.
    if (ordner != Ordner_von(Programmdatei) || !QFileInfo(ordner).isDir() || !QFileInfo(datenbank).isFile()) {
        ShowMessage(
            "Das \"ini\"-File ist nicht korrekt!\r\n\r\nVielleicht sind Sie mit \"Zettora\" kürzlich "
            "\"umgezogen\"\r\n\r\nDie Default-Datenbank \"bt.b\" wird jetzt geladen!\r\n\r\nBitte legen Sie den "
            "Pfad zu Ihrer bestehenden persönlichen Datenbank während des Programmlaufs nochmal neu fest!\r\n\r\n"
            "->> Menü: System -> Datenbankwechsel\r\nBei einem Update lesen Sie bitte das beiliegene "
            "\"Readme_Update\"!");
        Pfade_festlegen();
        Startdatenbank_setzen(Programmordner + "Dt" + Trenner + "bt.b");
        QStringList zeilen = Ini_Liste;
        // Index 8 needs nine entries: a list of 3 gets 6 empty ones before 7 and 8 are assigned.
        while (zeilen.size() <= 8)
            zeilen << QString();
        zeilen[7] = Programmordner;
        zeilen[8] = Startdatenbank();
        Ini_Liste_setzen(zeilen);
    }

    // Entry 20 exists only from 21 lines on; a shorter list leaves the stamp as it was.
    if (Ini_Liste.size() > 20)
        Letzten_Programmstart_setzen(Ini_Liste.at(20));
    FGrd->Standardgroessen_zeigen(Standardgroesse_Buttontexte, Standardgroesse_Texte);
    const QString zeile7 = Ini_Liste.at(7);
    const QString zeile8 = Ini_Liste.at(8);
    Mm_Eingangstext->setPlainText("\r\n    \"Zettora\" startet mit dieser Datenbank:  \r\n\r\n           \" "
                                  + QFileInfo(zeile8).fileName()
                                  + " \" \r\n\r\n    Der Link zu dieser Datenbank: \r\n        " + zeile8
                                  + "\r\n\r\n     Der Pfad zum Programm \"Zettora\":\r\n        " + zeile7);
    Ini_Datei_schreiben(Startdatenbank());
    Formular_Einstellungen_allg_initial();
}

void TArbeitsblatt::Init_gibt_es_nicht()
{
    Erster_Start_setzen(true);
    // A fresh settings file holds no stamp of an earlier program end.
    Letzten_Programmstart_setzen(Ini_Werte().letzter_start);
    Formular_Einstellungen_allg_initial();
    // The start page waits behind the consent page, out of reach until consent.
    Pn_ErsterStart_Leerfeld->hide();
    Pn_ErsterStart_Zustimmung->show();
    Pn_ErsterStart_Zustimmung->raise();
    // The greeting panel is a child of the consent page, so raising it orders it only among the
    // controls there.
    Pn_aufgehts->show();
    Pn_aufgehts->raise();
}

void TArbeitsblatt::Bt____ja_einverstandenClick()
{
    Startdatenbank_setzen(Programmordner + "Dt" + Trenner + "bt.b");
    // The file has to be written before Init_gibts, which reads it back and swaps the consent page
    // for the start page.
    Ini_Datei_schreiben(Startdatenbank());
    Init_gibts();
}

void TArbeitsblatt::Bt____neinClick()
{
    ShowMessage(QStringLiteral("Schade!  :-(  "));
    Programm_sofort_beenden();
}

void TArbeitsblatt::Bt_aufgehtsClick() { Pn_aufgehts->hide(); }

void TArbeitsblatt::Startseite_ausblenden()
{
    hide();
    // The consent panel is hidden, not freed: the start form keeps its pointer.
    Pn_ErsterStart_Zustimmung->hide();
    Pn_ErsterStart_Leerfeld->move(3660, Pn_ErsterStart_Leerfeld->y());
}

void TArbeitsblatt::Bt_okokClick()
{
    // Both calls go straight through FGrd, so the list window must exist before this button can be
    // clicked.
    FGrd->FGrd_Resizen();
    FGrd->Erster_Start_n(Startdatenbank());
}
