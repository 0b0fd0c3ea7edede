/*
 * Switches the running program to another database file and keeps the previous one in use when the
 * new one is refused. The buttons and keys lead to Datenbank_wechseln or Default_DB_waehlen, which
 * announce the switch, have Form_Datensicherung make a backup and then let
 * Datenbank_pruefen_und_oeffnen try the new file. Aktuelle_Datenbank is the shared state: it gives
 * the old name for the messages and the file to return to. The backup must come before the attempt
 * to open, because it copies whatever Aktuelle_Datenbank names at that moment. After a successful
 * switch the text window is refreshed from the new database.
 */
#include "program/Form_DB_wechseln.h"

#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Fehlergrund.h"
#include "datastore/Datenbank_Sperre.h"
#include "datastore/Datenbankwechsel_Texte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "lists/FGrd.h"
#include "platform/Bausteine.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"
#include "program/Form_Datensicherung.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <exception>

// Null until the window is created elsewhere; the constructor does not set it.
TForm_DB_wechseln* Form_DB_wechseln = nullptr;

namespace {

QString Dateiname(const QString& pfad) { return QFileInfo(pfad).fileName(); }

} // namespace

// The connection is closed at once, so every way out has to open a database again. The two
// refusals rely on Aktuelle_Datenbank still naming the previous file after a failed attempt. The
// reopening stands outside the try block, so an error there goes on to the caller.
bool Datenbank_pruefen_und_oeffnen(const QString& f)
{
    Form_DB_Init->ZConn1->Disconnect();
    // isFile is also false for a folder, so choosing one is refused here before any attempt to
    // open it.
    if (!QFileInfo(f).isFile()) {
        ShowMessage("Diese Datenbank gibt es in diesem Ordner nicht.");
        Datenbank_oeffnen(Aktuelle_Datenbank);
        return false;
    }
    QString meldung;
    try {
        Datenbank_oeffnen(f);
        return true;
    } catch (const Datenbank_belegt& e) {
        // A database in use by someone else has its own handler and wording, because the file may
        // be perfectly valid. The text is only built here and shown after the try block, where
        // both kinds of failure meet.
        meldung = "Die Datenbank\n\n   " + f + "\n\nkann nicht geöffnet werden:\n" + e.text()
                  + "\n\nSie arbeiten weiter mit Ihrer bisherigen Datenbank:\n   " + Aktuelle_Datenbank;
    } catch (const std::exception& e) {
        // Only a DbFehler carries what Datenbank_Fehlergrund needs for a detailed reason. For any
        // other exception the cast gives null and the general sentence stands alone.
        const auto* fehler = dynamic_cast<const DbFehler*>(&e);
        meldung = "Dieses File enthält keine gültige Datenbank!!!"
                  + (fehler ? "\n\n" + Datenbank_Fehlergrund(f, *fehler) : QString());
    }
    ShowMessage(meldung);
    // The failed attempt may have left the connection set to f, so the old file name is put back
    // before the reopening.
    Form_DB_Init->ZConn1->setDatabase(Aktuelle_Datenbank);
    Datenbank_oeffnen(Aktuelle_Datenbank);
    return false;
}

void Datenbank_im_Textfenster_nennen()
{
    // The text window may not exist yet, and then there is no caption to update.
    if (F_Text)
        F_Text->Datenbank_nennen();
}

TForm_DB_wechseln::TForm_DB_wechseln(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_DB_wechseln");
    setWindowTitle(QStringLiteral("Datenbank wählen"));
    setFixedSize(772, 517);

    // rect() already has the full 772 x 517 here, because setFixedSize above has resized the
    // window. Creating the panel earlier would give it the default size.
    Pn_Andere_DB = Baustein<QWidget>(this, "Pn_Andere_DB", rect());

    Label13 = Beschriftung_neu(Pn_Andere_DB, "Label13", QStringLiteral("Wechsel der Datenbank"), {20, 12, 730, 26});
    // font() returns a copy, so the changes take effect only with the setFont below.
    QFont gross = Label13->font();
    gross.setBold(true);
    gross.setPointSize(gross.pointSize() + 4);
    Label13->setFont(gross);
    Mm_DB1 = Memo_neu(
        Pn_Andere_DB, "Mm_DB1",
        QStringLiteral("Hier wählen Sie die Datenbank, mit der Sie arbeiten möchten. Das kann auch eine Datenbank auf "
                       "einem anderen Computer Ihres Netzwerks sein.\nVor jedem Wechsel wird die bisherige Datenbank "
                       "vorsichtshalber gesichert."),
        {20, 44, 730, 62});
    Mm_DB1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label1 =
        Beschriftung_neu(Pn_Andere_DB, "Label1",
                         QStringLiteral("Eine beliebige, bereits vorhandene Datenbank anwählen:"), {20, 120, 730, 20});
    Bt_Open_DB = Knopf_neu(Pn_Andere_DB, "Bt_Open_DB", QStringLiteral("Andere Datenbank wählen "), {20, 144, 300, 32});
    Label16 = Beschriftung_neu(Pn_Andere_DB, "Label16",
                               QStringLiteral("Eine Zettora-Datenbank in einem beliebigen Ordner, auch im Netzwerk.   "
                                              "[F5]"),
                               {340, 140, 410, 40});
    Label24 = Beschriftung_neu(Pn_Andere_DB, "Label24", QStringLiteral("Weitere wichtige Hinweise im Handbuch -> [F1]"),
                               {20, 190, 730, 20});

    Label22 = Beschriftung_neu(Pn_Andere_DB, "Label22",
                               QStringLiteral("Die bereits von Zettora \"vorbereitete\" Datenbank anwählen:"),
                               {20, 234, 730, 20});
    Bt_Open_PersDB = Knopf_neu(Pn_Andere_DB, "Bt_Open_PersDB",
                               QStringLiteral("\"individuelle\" DB \"ZttDaten.reza\" wählen"), {20, 258, 300, 32});
    Label23 = Beschriftung_neu(Pn_Andere_DB, "Label23",
                               QStringLiteral("Ihre persönliche Datenbank: Zettora hat sie beim ersten Start leer "
                                              "angelegt.   [F6]"),
                               {340, 254, 410, 40});

    Label11 =
        Beschriftung_neu(Pn_Andere_DB, "Label11",
                         QStringLiteral("Die \"Default\"-Beispiel-Datenbank aufrufen:  (Zum Beispiel, um \"Zettora\" "
                                        "kennen zu lernen!)"),
                         {20, 320, 730, 20});
    Bt_DBUrsprung =
        Knopf_neu(Pn_Andere_DB, "Bt_DBUrsprung", QStringLiteral("Beispiel-DB \"bt.b\" wählen"), {20, 344, 300, 32});
    Label17 = Beschriftung_neu(
        Pn_Andere_DB, "Label17",
        QStringLiteral("  Hier laden Sie die \"Beispieldatenbank\"  \"bt.b\"    [Default-Datenbank].\r\n"
                       "  Diese kann beliebig bearbeitet, darf aber nicht gelöscht werden!"),
        {330, 340, 440, 44});

    Bt_Ende_DB_Wechsel = Knopf_neu(Pn_Andere_DB, "Bt_Ende_DB_Wechsel",
                                   QStringLiteral("Abbruch Datenbank-Wechsel  [ Esc ]"), {450, 462, 300, 34});
    // Label17 is left out: its text brings its own line break.
    for (QLabel* l : {Label13, Label1, Label16, Label24, Label22, Label23, Label11})
        l->setWordWrap(true);

    // The window closes after the call whatever came of it, also when the file was refused or the
    // backup stopped the switch.
    verbinden(Bt_Open_DB, &QPushButton::clicked, this, "Andere Datenbank wählen", [this] {
        Datenbank_wechseln("0");
        close();
    });
    // This button takes the full route with a time-stamped backup, whereas F6 reaches the same
    // file through Default_DB_waehlen.
    verbinden(Bt_Open_PersDB, &QPushButton::clicked, this, "Persönliche Datenbank wählen", [this] {
        Datenbank_wechseln(Pfad_Dt + "ZttDaten.reza");
        close();
    });
    verbinden(Bt_DBUrsprung, &QPushButton::clicked, this, "Beispiel-Datenbank wählen", [this] {
        Datenbank_wechseln(Datei_Demo_DB);
        close();
    });
    verbinden(Bt_Ende_DB_Wechsel, &QPushButton::clicked, this, "Datenbank-Wechsel abbrechen", [this] { close(); });
}

void TForm_DB_wechseln::Panel_einpassen() { Pn_Andere_DB->resize(width(), height()); }

void TForm_DB_wechseln::Datenbank_wechseln(const QString& p)
{
    // Taken before the switch, since Aktuelle_Datenbank is used below as the name of the new file.
    const QString alt = Dateiname(Aktuelle_Datenbank);
    Aufrufstatistik_aus();
    if (F_Text)
        F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();

    ShowMessage(Wechsel_Ankuendigung(alt, false));
    // Only Erst_verschluesseln stops the switch. A failed backup lets it go on, and the closing
    // message is then told that no backup was made.
    const Sicherungsergebnis sicherung = Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe);
    if (sicherung == Sicherungsergebnis::Erst_verschluesseln)
        return;

    // An empty path, as when no file is chosen, skips the check and opening. The rest still runs
    // with the unchanged database, so the message gets the same name as old and as new.
    const QString ziel = p == "0" ? dialoge().Datei_oeffnen(windowTitle(), Pfad_Dt) : p;
    if (!ziel.isEmpty() && !Datenbank_pruefen_und_oeffnen(ziel))
        return;

    ShowMessage(Wechsel_Meldung(alt, Dateiname(Aktuelle_Datenbank), Aktuelle_Datenbank,
                                sicherung == Sicherungsergebnis::Gemacht));
    Datenbank_oeffnen(Aktuelle_Datenbank);
    // These steps follow the opening because they are meant for the database that is now
    // connected.
    F_Autokeys->Autokeys_DB_initialisieren();
    F_Text->Aufrufzaehler_zuruecksetzen();
    Datensatz_anzeigen(Anzeige::Teilweise);
    Datenbank_im_Textfenster_nennen();
}

// The quick route asks for no file and makes its backup as Automatisch instead of Mit_Zeitangabe.
// An art of 0 takes the demonstration database, any other value the personal one.
void TForm_DB_wechseln::Default_DB_waehlen(int art)
{
    const QString alt = Dateiname(Aktuelle_Datenbank);
    ShowMessage(Wechsel_Ankuendigung(alt, true));
    const Sicherungsergebnis sicherung = Form_Datensicherung->Datensicherung_n(Sicherungsart::Automatisch);
    if (sicherung == Sicherungsergebnis::Erst_verschluesseln)
        return;

    // On false the user has been told and the previous database has been reopened, so there is
    // nothing to undo here.
    if (!Datenbank_pruefen_und_oeffnen(art == 0 ? Datei_Demo_DB : Pfad_Dt + "ZttDaten.reza"))
        return;
    ShowMessage(Schnellwechsel_Meldung(art, alt, Aktuelle_Datenbank, sicherung == Sicherungsergebnis::Gemacht));
    Datensatz_anzeigen(Anzeige::Teilweise);
    Datenbank_im_Textfenster_nennen();
}

void TForm_DB_wechseln::FormShow() { Aufrufstatistik_aus(); }

void TForm_DB_wechseln::showEvent(QShowEvent* e)
{
    // Qt does not support exceptions that leave an event handler, so the work runs inside
    // Fehlergrenze.
    Fehlergrenze("Datenbank-Wechsel: Fenster zeigen", [this] { FormShow(); });
    QWidget::showEvent(e);
}

// F5 does the same as the first button, F6 and F7 take the quick route. F8 only opens the program
// folder and leaves the window open, unlike the other keys handled here.
void TForm_DB_wechseln::FormKeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        Datenbank_wechseln("0");
        close();
        break;
    case Qt::Key_F6:
        Default_DB_waehlen(1);
        close();
        break;
    case Qt::Key_F7:
        Default_DB_waehlen(0);
        close();
        break;
    case Qt::Key_F8:
        Desktop_oeffnen(Programmordner);
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
}

void TForm_DB_wechseln::keyPressEvent(QKeyEvent* e)
{
    Fehlergrenze("Datenbank-Wechsel: Taste", [this, e] { FormKeyDown(e); });
    QWidget::keyPressEvent(e);
}
