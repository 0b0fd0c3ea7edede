/*
 * Builds the strings for the text window's status line, captions and font line, and holds the
 * table of hover texts. Each result depends only on the arguments and on constants fixed at
 * compile time, so the functions can be called in any order. Fenstertitel takes its path wording
 * from Statuszeile_Datenbank, so a change there shows in the caption as well.
 */
#include "texts/logik/Textfenster_Texte.h"

QString Statuszeile_Text(const QString& zusatz, const QString& text)
{
    // Lengths are counted in QString characters: "ab" gives the dash pattern, "abc" passes. The
    // pattern ends in blanks, which keep a following addition apart from it.
    const QString t = text.size() < 3 ? QStringLiteral("- * - * - * -     ") : text;
    const QString z = zusatz.size() <= 1 ? QString() : zusatz;
    return t + z;
}

QString Statuszeile_Datenbank(const QString& datenbank) { return "Pfad zur DB: " + datenbank; }

// ZETTORA_VERSION has to be a macro holding a string literal, because it is joined to its
// neighbour at compile time.
QString Versionszeile() { return QStringLiteral("Zettora  -  Version " ZETTORA_VERSION); }

QString Fenstertitel(Titelart art, const QString& datenbank)
{
    // Each Titelart other than Textfeld ends in the database path.
    return "Zettora:   " + (art == Titelart::Textfeld ? QStringLiteral("Textfeld") : Statuszeile_Datenbank(datenbank));
}

QString Font_Zeile(const QString& textschrift, int textgroesse, const QString& listenschrift, int listengroesse)
{
    const QString zeile = textschrift + ": " + QString::number(textgroesse) + " / " + listenschrift + ": "
                          + QString::number(listengroesse);
    // Measured before the prefix is added: "Arial: 10 / Arial: 8" has 20 characters and becomes 26
    // long, and a line of 30 becomes 36.
    return zeile.size() <= 30 ? "Font: " + zeile : zeile;
}

const std::vector<Schwebetext>& Schwebetexte()
{
    // Built once, on the first call; the returned reference stays valid until the program ends.
    static const std::vector<Schwebetext> t = {
        {"NMemoText", "[Doppelklick]: Wortsuche in der DB   [TAB]: vorher Mauszeiger auf beliebiges Wort -> "
                      "Popup-Menü öffnet sich  [Alt+Y]: Wahl Shortcuts"},
        {"NMemoHinweis", "Platz für zusätzliche Hinweise zum Text. \"Keywords/Links\"  !!!-> [TAB]: vorher "
                         "Mauszeiger auf beliebiges Wort -> Popup-Menü öffnet sich"},
        {"Bt__ursprung_Undo", "Setzt Veränderungen des aktuellen Datensatzes wieder zurück"},
        {"Sich__Kopie", "Macht eine Sicherungskopie (nur) des aktuellen Datensatzes mit \"Zeitstempel\""},
        {"PnTooltipsanzeige", "Eingeschaltet erscheinen an vielen Stellen der Programmoberfläche wichtige Hinweise. "
                              "Zum Umschalten bitte einfach draufklicken"},
        {"BtKlein3", "\"Zettora\" geht in die Taskleiste"},
        {"Bt_Normgr3", "Fenster in Ausgangsposition"},
        {"Bt_PinMe", "[Linksklick]: Aktueller Text erscheint ganz oben bei alphabetischer Sortierung  "
                     "[Rechtsklick]: Im Titel voran gestellte Zeichen"},
        {"Bt_Un_PinMe", "[Linksklick]: \"Sondersortierung\" wird zurück genommen. Die \"voran gestellten\" Zeichen "
                        "im Titel werden entfernt"},
        {"Pn__Historie", "[Linksklick]: Ihre zuletzt bearbeiteten Text in Listenform chronologisch geordnet"},
        {"Bt_Liste_vorher", "[Linksklick]: vorheriger Listeneintrag"},
        {"Bt_Liste_hinterher", "[Linksklick]: nächster Listeneintrag"},
        {"Ed_Marker", "[Linksklick]: ruft Ihre \"wichtigen Texte\" auf"},
        {"Ed_Recall", "[Linksklick]: ruft Ihre \"Recalls\" auf"},
        {"Pn__Bild_Link_oeffnen", "Es öffnet sich ein Eingabefeld zur Eingabe von Links. Versehen Sie die "
                                  "Eingabezeile mit einem Link."},
    };
    return t;
}
