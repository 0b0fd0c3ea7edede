// Composition of the text window's popups: the word pick, the list
// shortcuts, the important mark and the recall.
#include "platform/Bausteine.h"
#include "texts/F_Text.h"

// Fills the popups created in aufbauen, with m pointing to the one in hand. Entries appear in the
// order of the calls. Each action is kept in a member, because the connecting methods need it as
// sender; an entry that is merely added here does nothing when chosen.
void TF_Text::Menues_aufbauen()
{
    QMenu* m = Pop_Mouseup;
    // Starts without a caption and shows nothing until a text is set on it.
    MN_Mousepopup = Eintrag_neu(m, "MN_Mousepopup", QString());
    MN_Wort_in_Zwischenspeicher = Eintrag_neu(m, "MN_Wort_in_Zwischenspeicher", "... Wort in den Zwischenspeicher");
    MN_Wortsuche_gesamte_DB = Eintrag_neu(m, "MN_Wortsuche_gesamte_DB", "... Wortsuche in der gesamten Datenbank");
    MN_Wortsuche_aktuelle_Selektion =
        Eintrag_neu(m, "MN_Wortsuche_aktuelle_Selektion", "... Wortsuche in der aktuellen Textselektion");
    MN_Wortfragm_Suche = Eintrag_neu(m, "MN_Wortfragm_Suche", "Wort(fragment)suche in DIESEM Text");
    MN_mit_Wort_zur_Keywort_Liste =
        Eintrag_neu(m, "MN_mit_Wort_zur_Keywort_Liste", "... Wort in der Keywort-Liste weiter bearbeiten");
    MN_als_SW_eintragen = Eintrag_neu(m, "MN_als_SW_eintragen", "... als Schlagwort eintragen");
    MN_als_Rubrik_eintragenMenuItem8 = Eintrag_neu(m, "MN_als_Rubrik_eintragenMenuItem8", "... als Rubrik eintragen");
    MN_URL_Datei_oeffnen =
        Eintrag_neu(m, "MN_URL_Datei_oeffnen", "... Im Browser(Internet) oder als Datei auf Ihrer Festplatte öffnen");
    Mn_Wort_austauschen = Eintrag_neu(m, "Mn_Wort_austauschen", "Wort in der GESAMTEN(!!) Datenbank austauschen");

    m = Pop_Textfeld;
    // The blanks push the key hints into a rough column, which depends on the menu font. The hints
    // in brackets are plain caption text and register no shortcut: a changed key has to be changed
    // here as well.
    MN_Wortfragment_Suche =
        Eintrag_neu(m, "MN_Wortfragment_Suche", "Wortfragment-Suche                   [Strg-F] [wf ");
    MN_Arbeitsblatt = Eintrag_neu(m, "MN_Arbeitsblatt", "Arbeitsblatt                                     [F12] [bö  ");
    MN_Crypto = Eintrag_neu(m, "MN_Crypto", "VER/ENTschlüsseln                       [F8]");
    MN__Text_chronologisch = Eintrag_neu(m, "MN__Text_chronologisch", "Historie / Textaufrufe chronol.   [tl");
    MN__wichtige_Texte = Eintrag_neu(m, "MN__wichtige_Texte", "Wichtige Texte                               [F2]");
    MN_Termine_Recalls = Eintrag_neu(m, "MN_Termine_Recalls", "Termine / Recalls                          [F3]");
    // Kept as an action of its own beside MN__Text_chronologisch, though Bedienung_verbinden
    // connects both to the same list. Whoever removes one must remove its connection too.
    MN__Historie = Eintrag_neu(m, "MN__Historie", "Historie / Textaufrufe chronol.  [tl");
    MN__Textaenderung_chronologisch =
        Eintrag_neu(m, "MN__Textaenderung_chronologisch", "Textänderungen chronol.           [tä");
    MN_Keywords_Suchworte = Eintrag_neu(m, "MN_Keywords_Suchworte", "Suchworte/Keywords                  [kk");
    MN__Alle_Texte_zeigen = Eintrag_neu(m, "MN__Alle_Texte_zeigen", "Alle Texte zeigen                         [ts");

    m = Pop_wichtig;
    // The entries of this popup and of the recall popup are connected in
    // Markierungsmenues_verbinden.
    Mn_Wichtig_Txt_aufrufen = Eintrag_neu(m, "Mn_Wichtig_Txt_aufrufen",
                                          "Alle als \"wichtig\" bzw. \"aktuell\" markierten Texte aufrufen  [Alt+W]");
    Mn_Wichtig_Txt_als_wichtig_kennzeichnen =
        Eintrag_neu(m, "Mn_Wichtig_Txt_als_wichtig_kennzeichnen",
                    "Aktuell aufgerufenen Text als \"wichtig\" bzw. \"aktuell\" kennzeichnen");
    // The separators set removing the mark apart from setting it, and both apart from the entries
    // that leave the marked list.
    m->addSeparator();
    Mn_Wichtig_Txt_entfernen =
        Eintrag_neu(m, "Mn_Wichtig_Txt_entfernen", "\"Wichtig\" beim aktuell aufgerufenen Text entfernen");
    m->addSeparator();
    Mn_Wichtig_wieder_ALLE_Texte_zeigen =
        Eintrag_neu(m, "Mn_Wichtig_wieder_ALLE_Texte_zeigen", "Wieder ALLE Texte zeigen");
    Mn_Wichtig_popup_schliessen = Eintrag_neu(m, "Mn_Wichtig_popup_schliessen", "PopUp-Auswahl schließen");

    m = Pop_Recall;
    Mn_Recall_Txt_aufrufen = Eintrag_neu(m, "Mn_Recall_Txt_aufrufen", "Alle Recalls aufrufen    [F3]");
    // Despite its name this entry sets a recall and not the important mark; it is connected to
    // Recall_setzen.
    Mn_Recall_Txt_als_wichtig_kennzeichnen =
        Eintrag_neu(m, "Mn_Recall_Txt_als_wichtig_kennzeichnen", "Aktuell aufgerufenen Text mit einem Recall versehen");
    Mn_Recall_Txt_entfernen =
        Eintrag_neu(m, "Mn_Recall_Txt_entfernen", "\"Recall\" beim aktuell aufgerufenen Text entfernen");
    m->addSeparator();
    // The name speaks of recalls, but caption and connection agree on showing all texts again.
    Mn_Recall_ALLE_Recalls_zeigen = Eintrag_neu(m, "Mn_Recall_ALLE_Recalls_zeigen", "Wieder ALLE Texte zeigen");
    Mn_Recall_popup_schliessen = Eintrag_neu(m, "Mn_Recall_popup_schliessen", "PopUp-Auswahl schließen");
}
