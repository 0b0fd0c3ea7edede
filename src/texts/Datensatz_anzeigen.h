// The record display: fills the text window from the current row of QText,
// and locating a text in the title list.
#pragma once

#include "lists/logik/Textanzeige.h"

#include <QString>

// Anzeige::Voll asks for a full display even when the row's rID is the shown one.
void Datensatz_anzeigen(Anzeige voll);

// Link label and link panel.
void Link_Hinweis_zeigen();
// Stores an edited link field into MC of the shown text.
void Link_speichern();
// 1 when the body holds an armored message.
bool Ist_PGP_Text(const QString& text);

// Locate, centre and show a text; a miss is reported (title always, id with
// Fehlmeldung::Melden). Text_finden_ID answers whether the text was found.
void Text_finden_Titel(const QString& titel);
bool Text_finden_ID(const QString& id, Fehlmeldung meldung);

void Textbuttons_ein();
void Textbuttons_aus();
// Row counts of the title, keyword and category lists in the list window.
void Anzahlen_zeigen();
// Lists every encrypted text.
void PGP_Texte_auflisten();
