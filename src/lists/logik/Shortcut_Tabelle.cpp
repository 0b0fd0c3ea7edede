/*
 * Maps typed character codes to commands and supplies the help text that describes them.
 * Shortcut_finden walks the table from Shortcut_Tabelle and hands back a pointer into it, so the
 * caller gets the command together with its list mode and the other values of the entry. The help
 * lines are a separate list that nothing here ties to the table, so a new or changed code has to
 * be entered in both.
 */
#include "lists/logik/Shortcut_Tabelle.h"

// The table is built at the first call and stays unchanged until the program ends, so references
// and pointers to its entries can be kept.
const std::vector<Shortcut>& Shortcut_Tabelle()
{
    using B = Shortcut_Befehl;
    // An entry that stops after the command takes the defaults of Shortcut for the rest. "sz" and
    // "rz" name Sort_Alphabet because the true behind it can only be reached by position. The
    // codes with umlauts are decoded from UTF-8, so these literals must stay in that encoding.
    static const std::vector<Shortcut> tabelle = {
        {"fh", B::Haupttext_fokussieren},
        {"ft", B::Titelliste_fokussieren},
        {"fs", B::Schlagwortliste_fokussieren},
        {"fr", B::Rubrikliste_fokussieren},
        {"tt", B::Titelmenue},
        {"ss", B::Schlagwortmenue},
        {"rr", B::Rubrikmenue},
        {"hh", B::Nichts},
        {"ts", B::Listenmodus_zeigen, Sort_Alphabet},
        {"ta", B::Alphabetisch_mit_aktuellem_Titel},
        {"te", B::Listenmodus_zeigen, Sort_Erstellung},
        {QString::fromUtf8("tä"), B::Listenmodus_zeigen, Sort_Aenderung},
        {"tr", B::Listenmodus_zeigen, Sort_Recall},
        {"tw", B::Listenmodus_zeigen, Sort_Wichtig},
        {"tl", B::Listenmodus_zeigen, Sort_Historie},
        {"ti", B::Listenmodus_zeigen, Sort_Gemerkt},
        {"th", B::Listenmodus_zeigen, Sort_Haeufigkeit},
        {"ty", B::Verschluesselte_Texte},
        {"gg", B::Gemerkte_Titel},
        {"g+", B::Auswahl_merken},
        {"++", B::Text_merken},
        {"g-", B::Gemerkte_zuruecksetzen},
        {"kk", B::Suchwort_Fenster},
        {QString::fromUtf8("bö"), B::Arbeitsblatt},
        {"as", B::Assoziative_Suche},
        {"ws", B::Wortfragmentsuche},
        {"sz", B::Schlagwort_zuordnen, Sort_Alphabet, true},
        {"sa", B::Schlagworte_auflisten},
        {"rz", B::Rubrik_zuordnen, Sort_Alphabet, true},
        {"ra", B::Rubriken_auflisten},
        {"ro", B::Read_Only_Meldung},
        {"Muster", B::Nichts},
    };
    return tabelle;
}

const Shortcut* Shortcut_finden(const QString& eingabe)
{
    // The comparison is exact and case-sensitive: "fh" is found, "FH" and "fh " are not. The first
    // match wins, so a second entry with the same code would never be reached.
    for (const Shortcut& s : Shortcut_Tabelle())
        if (s.code == eingabe)
            return &s;
    // Also the answer to a code typed only halfway, such as "f", so callers must test for null. An
    // entry with the command Nichts, such as "hh", still gives a pointer.
    return nullptr;
}

// Lines with a shortcut hold one blank, the two characters of the code, then blanks and the
// description. Headings, dividers and empty strings stand between them, so not every line yields a
// code: the characters at the same place in the first line are "Kl", for which Shortcut_finden
// answers null.
const QStringList& Shortcut_Liste_Zeilen()
{
    // The number of blanks behind the code differs from line to line, so the description has no
    // fixed column.
    static const QStringList zeilen = {
        QStringLiteral(" Klicken Sie hier auf einen Shortcut  oder geben"),
        QStringLiteral(" Sie die Zeichenfolge einfach mit der Tastatur ein"),
        QStringLiteral("         (Menü noch \"under construction.\"... !! )"),
        QStringLiteral("                                  -  -  -  -"),
        QStringLiteral(" fh    Haupttextfeld fokussieren"),
        QStringLiteral(" ft     Titelmenü fokussieren "),
        QStringLiteral(" fs     Schlagwortmenü fokussieren"),
        QStringLiteral(" fr      Rubrikmenü fokussieren"),
        QString(),
        QStringLiteral(" tt     Titelmenü öffnen"),
        QStringLiteral(" ss    Schlagwortmenü öffnen"),
        QStringLiteral(" rr     Rubrikmenü öffnen"),
        QStringLiteral(" hh    Hauptmenü öffnen"),
        QStringLiteral("         (WICHTIG: oft öffnet die [TAB]-Taste ein weiteres Menü)"),
        QStringLiteral("         (damit ist eine weitere Tastatursteuerung möglich!)"),
        QStringLiteral("                                  -  -  -  -"),
        QStringLiteral(" ts     Titel, sortiert nach Alphabet (Cursor an den Anfang)"),
        QStringLiteral(" ta     Titel, sortiert nach Alphabet (Cursor zum aktuellen Titel)"),
        QStringLiteral(" te     Titel, sortiert nach Datum der Erstellung des Texteintrags"),
        QStringLiteral(" tä     Titel, sortiert nach Datum einer Änderung im Texteintrag"),
        QStringLiteral(" tr     Titel, sortiert nach der Reihenfolge entsprechend des Recalls"),
        QStringLiteral(" tw    Titel, sortiert nach der Wichtigkeit (wichtige Texte)"),
        QStringLiteral(" tl      Titel, sortiert nach Zeitpunkt des letzten Aufrufs (Historie)"),
        QStringLiteral(" ti      Titel der internen Liste"),
        QStringLiteral(" th     Titel, sortiert nach der Häufigkeit des Aufrufes    "),
        QStringLiteral(" ty     Alle verschlüsselten Texte auflisten"),
        QStringLiteral(" gg     \"gemerkte Titel\" anzeigen "),
        QStringLiteral(" ++     Nur aktuell selektierten Text den \"gemerkten Titeln\" hinzufügen"),
        QStringLiteral(" g+     gesamte aktuelle Selektion den \"gemerkten Titeln\" hinzufügen"),
        QStringLiteral(" g-      \"gemerkte Titel\" initialisieren"),
        QStringLiteral(" ws      Wort(fragment) in Text suchen "),
        QStringLiteral(" kk     Suchwort-Formular aufrufen / Keywords"),
        QStringLiteral(" bö     Arbeitsblatt öffnen  [F12]"),
        QStringLiteral(" as     Assoziative Suche aufrufen"),
        QString(),
        QStringLiteral(" sz     Schlagwort dem aktuell aufgerufenen Text zuordnen"),
        QStringLiteral(" sa     alle Schlagworte auflisten"),
        QString(),
        QStringLiteral(" rz     Rubrik dem aktuell aufgerufenen Text zuordnen"),
        QStringLiteral(" ra     alle Rubriken auflisten"),
        QString(),
        QStringLiteral(" ro     Read-Only-Modus im gesamten Netz aufheben"),
        QString(),
        QString(),
    };
    return zeilen;
}
