/*
 * Builds the German message texts for a database switch from the names, path and backup result
 * passed in. The functions hold no state and show nothing themselves; they only return the text.
 * Both messages for after the switch take their backup line from gesichert_text, so its wording
 * cannot differ between them.
 */
#include "datastore/Datenbankwechsel_Texte.h"

namespace {

QString gesichert_text(bool gesichert)
{
    return gesichert ? QStringLiteral("wurde gesichert") : QStringLiteral("wurde NICHT gesichert");
}

} // namespace

QString Wechsel_Ankuendigung(const QString& alt, bool schnellwechsel)
{
    return QString(schnellwechsel ? "Von der bisher aufgerufenen Datenbank :\n -> "
                                  : "Von der bisher aufgerufenen Datenbank : \n -> ")
           + alt + "\n" + "wird vorsichtshalber eine Datensicherung gemacht.";
}

QString Wechsel_Meldung(const QString& alt, const QString& neu, const QString& pfad, bool gesichert)
{
    return "Die aktuell bearbeitete Datenbank\n- - > " + alt + "\n" + gesichert_text(gesichert) + "\n" + "\n"
           + "Die schon existente Datenbank" + "\n" + "- - > " + neu + "\n" + "wird nun neu aufgerufen." + "\n" + "\n"
           + "Pfad:" + "\n" + pfad;
}

// Only art 0 is tested: every other value, not just 1, gives the text for the personal database.
// The file names in the text are fixed, while pfad is shown as passed.
QString Schnellwechsel_Meldung(int art, const QString& alt, const QString& pfad, bool gesichert)
{
    const QString anfang =
        "Die aktuell bearbeitete Datenbank\n- - > " + alt + "\n" + gesichert_text(gesichert) + "\n" + "\n";
    const QString ende =
        QStringLiteral("\n\nDen Pfad zu dieser Datenbank sehen Sie in der Kopfzeile des Hauptfensters");
    if (art == 0)
        return anfang + "Die schon existente \"Default\"-Datenbank" + "\n" + "- - > \"bt.b\"" + "\n"
               + "wurde neu aufgerufen:" + "\n" + pfad + ende;
    return anfang + "Die \"individuelle\" Datenbank" + "\n" + "- - > \"ZttDaten.reza\"" + "\n"
           + "wurde neu aufgerufen:" + "\n" + "\n" + pfad + ende;
}
