/*
 * Backs up the current database, either together with the word database and the association list
 * into the backup folder, or alone to a file the user chooses. The backup buttons, the keys and
 * the database switch window all go through Datensicherung_n. It first looks for texts marked for
 * encryption, then closes the main connection and hands over to Sicherung_im_Ordner or
 * Freie_Sicherung, which both count on that connection being closed. Their result travels back to
 * the caller, which decides from it whether to go on. For most kinds of backup the database is
 * reopened and the views are refreshed before the return.
 */
#include "program/Form_Datensicherung.h"

#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Ordnerteil.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "datastore/Sicherung_Kopie.h"
#include "lists/FGrd.h"
#include "lists/Form_Assoz.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/Bausteine.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Ordner.h"
#include "platform/Uhr.h"
#include "program/Eingabesperre.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Null until the window is created elsewhere. The database switch window uses it without a check,
// so it has to exist before a switch can be made.
TForm_Datensicherung* Form_Datensicherung = nullptr;

namespace {

// The texts whose body holds the marker "#!!#", counted without touching the
// title list.
int Zu_verschluesselnde_Texte()
{
    // The condition comes from the same sort key that Datensicherung_n later gives to
    // Texte_neu_abfragen, so the number in the question and the listed texts follow one rule.
    Anweisung a(*Form_DB_Init->ZConn1,
                "SELECT COUNT(*) FROM (SELECT rID FROM tText " + Sortierung_SQL(Sort_Cry_geplant) + ")");
    // COUNT yields one row even when nothing matches, so the 0 on the right only covers a step
    // that returns no row.
    return a.schritt() ? int(a.ganzzahl(0)) : 0;
}

} // namespace

TForm_Datensicherung::TForm_Datensicherung(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Datensicherung");
    setWindowTitle(QStringLiteral("Datensicherung"));
    // There is no maximize button among the flags, in keeping with the fixed size set next.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(763, 640);

    Pn_DaSi = Panel_neu(this, "Pn_DaSi", rect(), Farbe_Datensicherung);

    Label39 = Beschriftung_neu(Pn_DaSi, "Label39", QStringLiteral("Der Pfad zur Ihrer Datenbank: "), {16, 12, 730, 20});
    Lb_Dt_Pfad1 = Beschriftung_neu(Pn_DaSi, "Lb_Dt_Pfad1", QString(), {16, 34, 730, 20});
    Schriftfarbe_setzen(Lb_Dt_Pfad1, Farbe_Blau);
    QFont fett = Lb_Dt_Pfad1->font();
    fett.setBold(true);
    Lb_Dt_Pfad1->setFont(fett);

    // Two columns: buttons from 16 to 316 and explanations from 330 to 745. The wide note below
    // (16 + 729) and the closing button (445 + 300) end at the same right edge of 745.
    const int bx = 16, bb = 300, mx = 330, mb = 415;
    BTSicherungDB3 =
        Knopf_neu(Pn_DaSi, "BTSicherungDB3", QStringLiteral("Datensicherung mit Zeitangabe [F6]"), {bx, 78, bb, 34});
    Memo4 = Memo_neu(Pn_DaSi, "Memo4",
                     QStringLiteral("Die Datensicherung mit Zeitangabe kopiert Ihre aktuelle Datenbank, die "
                                    "Wortdatenbank und die Assoziationsliste in den Ordner \"ZttDaSi\". Datum und "
                                    "Uhrzeit stehen im Dateinamen, so bleibt jede dieser Sicherungen erhalten.\n\n"
                                    "Bei jedem Programmende wird außerdem automatisch gesichert; diese Sicherung "
                                    "überschreibt jeweils ihre Vorgängerin."),
                     {mx, 62, mb, 118}, Farbe_Datensicherung_Erklaerung);
    Bt_Sich_3 =
        Knopf_neu(Pn_DaSi, "Bt_Sich_3", QStringLiteral("\"freie\" Datensicherung       [F7]"), {bx, 196, bb, 34});
    Bt_Sich_3->setToolTip(QStringLiteral("Hier sichern Sie die aktuell verwendete Datenbank an einer von\r\nIhnen "
                                         "gewählten Stelle auf Ihrer Festplatte oder innerhalb Ihres\r\n"
                                         "Computer-Netzwerks."));
    Memo6 = Memo_neu(Pn_DaSi, "Memo6",
                     QStringLiteral("Bei der \"freien\" Datensicherung bestimmen Sie selbst Ort und Namen der Kopie "
                                    "Ihrer aktuellen Datenbank, zum Beispiel auf einem USB-Stick oder im Netzwerk."),
                     {mx, 188, mb, 64}, Farbe_Datensicherung_Erklaerung);
    Bt_DB_Ordner =
        Knopf_neu(Pn_DaSi, "Bt_DB_Ordner", QStringLiteral("aktueller DB-Ordner             [F8]"), {bx, 278, bb, 34});
    Memo7 =
        Memo_neu(Pn_DaSi, "Memo7", QStringLiteral("Öffnet den Ordner, in dem Ihre aktuell verwendete Datenbank liegt."),
                 {mx, 270, mb, 50}, Farbe_Datensicherung_Erklaerung);
    Bt_DaSi_Ordner =
        Knopf_neu(Pn_DaSi, "Bt_DaSi_Ordner", QStringLiteral("\"Datensicherungs\"-Ordner [F9]"), {bx, 348, bb, 34});
    Memo9 = Memo_neu(Pn_DaSi, "Memo9",
                     QStringLiteral("Öffnet den Ordner \"ZttDaSi\", in dem alle Datensicherungen liegen. Alte "
                                    "Sicherungen löschen Sie dort bitte gelegentlich selbst."),
                     {mx, 340, mb, 50}, Farbe_Datensicherung_Erklaerung);
    Memo20 = Memo_neu(Pn_DaSi, "Memo20",
                      QStringLiteral("Texte, die die Zeichenfolge \" #!!# \" enthalten, haben Sie zum Verschlüsseln "
                                     "vorgemerkt.\n\nVor jeder Datensicherung wird geprüft, ob es solche Texte "
                                     "gibt. Dann werden sie in der Titel-Liste angezeigt, und Sie werden gefragt, "
                                     "ob Sie diese Texte vorher noch verschlüsseln möchten."),
                      {bx, 420, 729, 100}, Farbe_Datensicherung_Vormerkung);
    Bt_Dasi_Ende = Knopf_neu(Pn_DaSi, "Bt_Dasi_Ende", QStringLiteral("Fenster schließen   [ Esc]"), {445, 580, bb, 34});
    for (QPlainTextEdit* m : {Memo4, Memo6, Memo7, Memo9, Memo20})
        m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Every button also ends the (modal) showing of the window.
    verbinden(BTSicherungDB3, &QPushButton::clicked, this, "Datensicherung mit Zeitangabe", [this] {
        BTSicherungDB3Click();
        // After a backup the window is already hidden, because every return from Datensicherung_n
        // hides it first. For the two folder buttons, which call no backup, this step does the
        // closing.
        hide();
    });
    verbinden(Bt_Sich_3, &QPushButton::clicked, this, "Freie Datensicherung", [this] {
        Bt_Sich_3Click();
        hide();
    });
    verbinden(Bt_DB_Ordner, &QPushButton::clicked, this, "Datenbank-Ordner öffnen", [this] {
        Bt_DB_OrdnerClick();
        hide();
    });
    verbinden(Bt_DaSi_Ordner, &QPushButton::clicked, this, "Datensicherungs-Ordner öffnen", [this] {
        Bt_DaSi_OrdnerClick();
        hide();
    });
    verbinden(Bt_Dasi_Ende, &QPushButton::clicked, this, "Datensicherung: Fenster schließen",
              [this] { Bt_Dasi_EndeClick(); });
    // The window also gives way when the text window reports that a record was shown, whoever
    // caused that.
    Textfenster_verbinden(&TF_Text::Datensatz_angezeigt, this, "Datensicherung schließen", [this] { close(); });
}

// The result can be dropped here: failures have been reported to the user by then, and nothing
// follows that depends on it.
void TForm_Datensicherung::BTSicherungDB3Click() { Datensicherung_n(Sicherungsart::Mit_Zeitangabe); }
void TForm_Datensicherung::Bt_Sich_3Click() { Datensicherung_n(Sicherungsart::Frei); }
void TForm_Datensicherung::Bt_DB_OrdnerClick() { Desktop_oeffnen(Ordnerteil(Aktuelle_Datenbank)); }
void TForm_Datensicherung::Bt_DaSi_OrdnerClick() { Desktop_oeffnen(Pfad_Sicherung); }
void TForm_Datensicherung::Bt_Dasi_EndeClick() { close(); }

void TForm_Datensicherung::Datensicherung_zeigen()
{
    // Set before the showing, because Qt applies a changed modality only when a window is shown
    // anew.
    setWindowModality(Qt::ApplicationModal);
    Fenster_zeigen(this);
}

// Read at every showing, since a database switch may have changed the path in between. The
// constructor leaves the label empty.
void TForm_Datensicherung::FormShow() { Lb_Dt_Pfad1->setText(Aktuelle_Datenbank); }

void TForm_Datensicherung::showEvent(QShowEvent* e)
{
    Fehlergrenze("Datensicherung: Fenster zeigen", [this] { FormShow(); });
    QWidget::showEvent(e);
}

// F6 to F9 match the hints on the buttons, while F5 starts an Automatisch backup that has no
// button. Through the keys the folder commands leave the window open; the backups hide it
// themselves.
void TForm_Datensicherung::FormKeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        Datensicherung_n(Sicherungsart::Automatisch);
        break;
    case Qt::Key_F6:
        Datensicherung_n(Sicherungsart::Mit_Zeitangabe);
        break;
    case Qt::Key_F7:
        Datensicherung_n(Sicherungsart::Frei);
        break;
    case Qt::Key_F8:
        Bt_DB_OrdnerClick();
        break;
    case Qt::Key_F9:
        Bt_DaSi_OrdnerClick();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
}

void TForm_Datensicherung::keyPressEvent(QKeyEvent* e)
{
    Fehlergrenze("Datensicherung: Taste", [this, e] { FormKeyDown(e); });
    QWidget::keyPressEvent(e);
}

// Erst_verschluesseln means that nothing was copied and the caller should stop, so that the user
// can encrypt first. Fehlgeschlagen covers errors as well as a free backup the user cancelled. On
// the two early returns the connection has not been closed yet, so they need no reopening.
Sicherungsergebnis TForm_Datensicherung::Datensicherung_n(Sicherungsart art)
{
    Aufrufstatistik_aus();
    // Only texts found are listed: finding none is no search that failed.
    int n = 0;
    try {
        n = Zu_verschluesselnde_Texte();
    } catch (const DbFehler& e) {
        // A database that cannot even be read (another program holds it) can
        // be copied no more: the backup fails, and a switch or the program
        // end goes on as after any failed backup.
        ShowMessage("Die Sicherung der Datenbank war fehlerhaft!!!\n\n" + QString::fromUtf8(e.what()));
        hide();
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    // Listed before the question, so the marked texts can be seen while the user decides. If the
    // answer is no, the alphabetical query further down replaces this list, for the kinds of
    // backup that reopen the database.
    if (n > 0)
        Texte_neu_abfragen(Sort_Cry_geplant, 0, "0");
    // With n at 0 the question is skipped altogether and the backup starts directly.
    if (n > 0 && Sicherheitsabfrage(Sicherung_Frage_verschluesseln(n))) {
        ShowMessage("Die Datensicherung wird jetzt NICHT durchgeführt.\nVerschlüsseln Sie jetzt bitte erst die Texte, "
                    "die Sie verschlüsselt haben wollen!\nDiese sind nun selektiert.");
        hide();
        Datensatz_anzeigen(Anzeige::Teilweise);
        return Sicherungsergebnis::Erst_verschluesseln;
    }
    // Has to run before the disconnect below, so that whatever it writes still goes through the
    // open connection and ends up in the copy. It also waits for the question above, as a backup
    // that is put off needs no update.
    if (F_Text)
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();

    // Declared outside the block because the result must outlive the lock and the work indicator.
    Sicherungsergebnis ergebnis;
    {
        // The database is closed from here until it is reopened below.
        Eingabesperre sperre;
        // Both objects last until the end of the block, that is until after the reopening. They
        // are destroyed in reverse order: the indicator goes first, then the input lock.
        const Arbeitsanzeige anzeige;
        Form_DB_Init->ZConn1->Disconnect();
        // Also the free backup's chooser starts there.
        Ordner_bereitstellen(Pfad_Sicherung);
        // Leftovers are cleared after the folder has been provided and before the new copy begins,
        // so nothing belonging to this run can be caught.
        Kopiereste_entfernen(Pfad_Sicherung, Sicherungskopie_Name);

        // Only Frei asks for a target; every other kind writes to the backup folder under
        // generated names.
        ergebnis = art == Sicherungsart::Frei ? Freie_Sicherung() : Sicherung_im_Ordner(art);

        hide();
        // For these two kinds the database stays closed and no view is refreshed, so a caller that
        // wants to go on working has to open it itself. For all others the reopening happens
        // whether or not the copy succeeded.
        if (art != Sicherungsart::Programmende && art != Sicherungsart::Zweiwoechentlich) {
            Datenbank_oeffnen(Aktuelle_Datenbank);
            // The order matters: the database has to be open before the autokeys, the title list
            // and the record are set up from it again.
            F_Autokeys->Autokeys_DB_initialisieren();
            Texte_neu_abfragen(Sort_Alphabet, 0, "0");
            Datensatz_anzeigen(Anzeige::Teilweise);
            F_Text->Datenbank_im_Hinweis_nennen();
        }
    }
    return ergebnis;
}

// Makes three files in turn: database, word database, association list. The first failure is
// reported and ends the run, and files finished before it stay in the folder.
Sicherungsergebnis TForm_Datensicherung::Sicherung_im_Ordner(Sicherungsart art)
{
    // The clock is read once, so the three file names share one suffix and can be recognised as
    // one set.
    const QString suffix = Sicherung_Suffix(art, uhr().jetzt());
    // Lets pending repaints through before the copying holds up the event loop. The input lock of
    // Datensicherung_n is in force at this point.
    QApplication::processEvents();
    const Sicherung_Dateien namen = Sicherung_Dateinamen(suffix, Aktuelle_Datenbank);

    const QString kopie = Pfad_Sicherung + namen.datenbank;
    if (const Kopierergebnis k = Datenbank_sicher_kopieren(Aktuelle_Datenbank, kopie); !k) {
        ShowMessage("Die Sicherung der Datenbank war fehlerhaft!!!\n\n" + k.fehler);
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    // The word database has a connection of its own, which Datensicherung_n does not close, so it
    // is closed here just before its file is copied.
    Form_DB_Init->ZWords->Disconnect();
    if (const Kopierergebnis k = Datenbank_sicher_kopieren(Datei_Wortdatenbank, Pfad_Sicherung + namen.woerter); !k) {
        ShowMessage("Die Sicherung von DB_Words war fehlerhaft!!!\n\n" + k.fehler);
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    Wortdatenbank_oeffnen();
    // Written last, so a backup broken off leaves no association list without its databases.
    if (!Zeilen_sicher_speichern(Form_Assoz->Wortgruppen(), Pfad_Sicherung + namen.assoziationen)) {
        ShowMessage("Die Sicherung der Assoziationsliste war fehlerhaft!!!");
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    // At the program end a success stays silent, so that no message holds up the closing; failures
    // are shown even then.
    if (art != Sicherungsart::Programmende)
        ShowMessage(Sicherung_Erfolgsmeldung(art, kopie, Pfad_Sicherung));
    return Sicherungsergebnis::Gemacht;
}

// Copies the main database only; the word database and the association list are not part of a free
// backup.
Sicherungsergebnis TForm_Datensicherung::Freie_Sicherung()
{
    ShowMessage("Ihre Namenseingabe für die Sicherung der aktuell aufgerufenen\nDatenbank wird mit dem Zusatz    "
                "\".reza\"   versehen, falls\ndieser Zusatz nicht bereits besteht\n\nZwingend nötig ist dieser Zusatz "
                "aber nicht!\n\nMit dem Zusatz  \".reza\"  erkennen Sie dann aber \"Zettora\"-Datenbank-Dateien "
                "später besser.");
    const QString gewaehlt = dialoge().Datei_speichern(windowTitle(), Pfad_Sicherung, QString());
    // An empty name counts as cancelled. The caller gets the same result as for a failed copy, so
    // a database switch cannot tell the two apart.
    if (gewaehlt.isEmpty()) {
        ShowMessage("Der Sicherungsvorgang wurde von Ihnen abgebrochen!");
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    const QString ziel = Freie_Sicherung_Ziel(gewaehlt);
    // The test uses the final target and not the name as typed, because the ending may have been
    // added in between. If "Kopie" becomes "Kopie.reza", it is the second file that could be
    // overwritten.
    if (QFileInfo::exists(ziel) && !Sicherheitsabfrage("Wollen Sie die bereits existierende Datei überschreiben?")) {
        ShowMessage("Sicherungsvorgang abgebrochen! Den File-Namen gibt es bereits!");
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    // Works on a closed file, because Datensicherung_n has disconnected the database before
    // calling this and reopens it afterwards.
    if (const Kopierergebnis k = Datenbank_sicher_kopieren(Aktuelle_Datenbank, ziel); !k) {
        ShowMessage("Fehler bei der Datensicherung!\n\n" + k.fehler);
        return Sicherungsergebnis::Fehlgeschlagen;
    }
    ShowMessage("Ihre aktuelle Datenbank:\n" + Aktuelle_Datenbank + "\n" + "wurde gespeichert als:" + "\n" + ziel);
    return Sicherungsergebnis::Gemacht;
}
