/*
 * Deletes either the listed texts or those not listed, once an exact "JA" stands in the field of
 * that choice. The event filter watches key releases in both fields and hands the choice on as
 * modus 1 or 0. The window is then locked while the checks, the offered backup and the deletion
 * run in that order. The rows are picked by a mark written into column Y1, not by passing ids to
 * the delete statement. Every run ends in Ende_loeschen, whether it deleted, stopped early or
 * threw.
 */
#include "texts/Form_Alles_Loeschen.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "texts/F_Text.h"
#include "texts/Form_Arbbla.h"
#include "texts/Markierungen.h"
#include "texts/Programm_Aufrufe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TForm_Alles_Loeschen* Form_Alles_Loeschen = nullptr;

namespace {

// The mark of the listed texts in Y1.
const QString Loeschmarke = QStringLiteral("998877");

QPlainTextEdit* Rotes_Memo(QWidget* eltern, const char* name, const QString& text, const QRect& ort)
{
    return Memo_neu(eltern, name, text, ort, Farbe_Rot);
}

} // namespace

TForm_Alles_Loeschen::TForm_Alles_Loeschen(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Alles_Loeschen");
    setWindowTitle(QStringLiteral("Löschfunktion"));
    resize(493, 335);

    Memo1 = Rotes_Memo(this, "Memo1",
                       QStringLiteral("ACHTUNG: Dies ist eine sehr gefährliche Funktion! Sie kann einen großen Teil "
                                      "Ihrer Daten auf einmal löschen, auch wenn das Programm automatische "
                                      "Datensicherungen macht."),
                       {10, 10, 473, 80});
    Memo2 = Rotes_Memo(this, "Memo2",
                       QStringLiteral("Tippen Sie die Großbuchstaben \"JA\" in das rote Feld, um ALLE Texte der "
                                      "aktuellen Auswahl zu löschen."),
                       {10, 100, 330, 70});
    Label1 = Beschriftung_neu(this, "Label1", QStringLiteral("-->"), {350, 125, 30, 20});
    Edit_Loe1 = Feld_neu(this, "Edit_Loe1", {390, 120, 93, 28});
    Hintergrund_setzen(Edit_Loe1, Farbe_Rot);
    Memo3 = Rotes_Memo(this, "Memo3",
                       QStringLiteral("Tippen Sie die Großbuchstaben \"JA\" in das rote Feld, um ALLE Texte zu "
                                      "löschen, die NICHT in der aktuellen Auswahl sind."),
                       {10, 180, 330, 70});
    Label2 = Beschriftung_neu(this, "Label2", QStringLiteral("-->"), {350, 205, 30, 20});
    Edit_Loe2 = Feld_neu(this, "Edit_Loe2", {390, 200, 93, 28});
    Hintergrund_setzen(Edit_Loe2, Farbe_Rot);
    BT_Ende = Knopf_neu(this, "BT_Ende", QStringLiteral("..... abbrechen"), {10, 280, 200, 30});

    Edit_Loe1->installEventFilter(this);
    Edit_Loe2->installEventFilter(this);
    verbinden(BT_Ende, &QPushButton::clicked, this, "Löschfunktion beenden", [this] { Ende_loeschen(); });
}

// Key releases are used because the field has taken in the typed letter by then. The event is
// passed on to the base class, so the field keeps its normal behaviour.
bool TForm_Alles_Loeschen::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease && (o == Edit_Loe1 || o == Edit_Loe2))
        Fehlergrenze("Löschfunktion", [&] { Ausloesen(static_cast<QLineEdit*>(o), o == Edit_Loe1 ? 1 : 0); });
    return QWidget::eventFilter(o, e);
}

// The comparison is exact, so "ja" or "JA " does nothing.
void TForm_Alles_Loeschen::Ausloesen(QLineEdit* feld, int modus)
{
    if (feld->text() != QLatin1String("JA"))
        return;
    feld->clear();
    // Locked before the events are processed, so that keys still waiting cannot start a second
    // run.
    setEnabled(false);
    QApplication::processEvents();
    try {
        Datensaetze_loeschen(modus);
    } catch (...) {
        // An exception must not leave the window disabled, so it is tidied up before the error
        // travels on to the caller.
        Ende_loeschen();
        throw;
    }
    Ende_loeschen();
}

void TForm_Alles_Loeschen::Datensaetze_loeschen(int modus)
{
    Edit_Loe1->clear();
    Edit_Loe2->clear();
    Alle_Texte_laden_ID();
    if (Form_DB_Init->Anzahl_Texte_gesamt() < 2) {
        ShowMessage(QStringLiteral("Mindestens 1 Datensatz muss erhalten bleiben!\nLöschvorgang wird abgebrochen"));
        return;
    }
    Abfrage* q = Form_DB_Init->QText;
    const int gelistet = q->RecordCount();
    // With 10 texts of which 10 are listed this gives 0 and stops; the check applies to both
    // choices.
    if (Form_DB_Init->Anzahl_Texte_gesamt() - gelistet < 1) {
        ShowMessage(QStringLiteral("Es dürfen nicht ALLE Datensätze gelöscht werden!\nBitte treffen Sie erst eine "
                                   "Auswahl!"));
        return;
    }
    // Taken once and used for both the worksheet check and the marking, so both refer to the same
    // selection.
    const QString id_liste = Auswahl_ID_Liste();

    // The text held in the worksheet is never among the deleted ones.
    const QString arbla = Form_Arbbla->Gehaltene_Text_ID();
    // Blocks when the held text belongs to the group about to go. With 3 and 7 listed and 7 held,
    // modus 1 stops and modus 0 goes on; with 9 held it is the other way round.
    if (!arbla.isEmpty() && ID_Liste_lesen(id_liste).contains(arbla.toLongLong()) == (modus == 1)) {
        ShowMessage(QStringLiteral("Sie haben noch das Arbeitsblatt zu einem dieser Texte offen. Es wird deshalb "
                                   "nichts gelöscht.\nSchließen Sie bitte erst das Arbeitsblatt."));
        return;
    }

    // With 10 texts and 4 listed, modus 1 announces 4 and modus 0 announces 6.
    const int anzahl = modus == 1 ? gelistet : Form_DB_Init->Anzahl_Texte_gesamt() - gelistet;
    const QString umfang = anzahl == 1 ? QStringLiteral("Es wird 1 Text dauerhaft gelöscht.\n\n")
                                       : QStringLiteral("Es werden %1 Texte dauerhaft gelöscht.\n\n").arg(anzahl);
    // The answer decides only about the backup: declining skips it and goes straight on to the
    // deletion.
    if (Sicherheitsabfrage(
            umfang
            + QStringLiteral("Es wäre empfehlenswert, vor dem Löschen der von Ihnen gewählten Daten eine "
                             "Datensicherung zu machen!\nEinverstanden?"))) {
        const Sicherungsergebnis sicherung = programm_aufrufe().Datensicherung_n(Sicherungsart::Mit_Zeitangabe);
        if (sicherung == Sicherungsergebnis::Erst_verschluesseln) {
            Ende_loeschen();
            return;
        }
        // A backup that was wanted but not made stops the deletion.
        if (sicherung != Sicherungsergebnis::Gemacht) {
            ShowMessage(QStringLiteral("Die Datensicherung ist nicht gelungen.\nEs wird deshalb nichts gelöscht."));
            Ende_loeschen();
            return;
        }
    }

    // Lives until the method returns and so spans the marking, the deletion and the reload.
    const Arbeitsanzeige anzeige;
    // Both statements go by Y1 alone, so the listed rows and no others must carry the mark. The
    // number in the SQL has to match Loeschmarke. A row whose Y1 is NULL would satisfy neither
    // condition.
    Spalte_setzen("Y1", Loeschmarke, id_liste, {.alle_nullen = true});
    Form_DB_Init->ZConn1->ExecuteDirect(modus == 1 ? "  DELETE from \"tText\" WHERE \"Y1\" =  998877"
                                                   : "  DELETE from \"tText\" WHERE \"Y1\" <>  998877");
    Texte_neu_abfragen(Sort_Alphabet, 0, QStringLiteral("0"));
    Ende_loeschen();
}

void TForm_Alles_Loeschen::Oeffnen()
{
    move(F_Text->Ort_versetzt(50, 40));
    Fenster_zeigen(this);
}

// Enabling undoes the lock set by Ausloesen; without it the window would come up dead the next
// time. Calling this twice does no harm, which happens after a completed deletion.
void TForm_Alles_Loeschen::Ende_loeschen()
{
    Edit_Loe1->clear();
    Edit_Loe2->clear();
    setEnabled(true);
    hide();
}
