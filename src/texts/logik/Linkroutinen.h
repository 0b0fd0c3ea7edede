// Links in plain text (no widgets): the link at a caret, whether a pick is a
// link, and re-basing into the program folder's link-target folder.
#pragma once

#include <QString>

// Name of the link-target folder below the program folder.
inline constexpr const char* Linkordner_Name = "Zettora_Daten";

// The run of characters around a caret (0-based) up to blanks, control
// characters and the text's ends; punctuation stays.
QString Link_an_Position(const QString& text, int position);

// A pick counts as a link when it holds "www.", "http:", "https:", "/" or "\".
bool Ist_Link(const QString& link);

// True when the link points into a link-target folder (case-sensitive).
bool Link_im_Linkordner(const QString& link);

// The link below the current program folder (which ends with a separator):
// programmordner + the link from its first "Zettora_Daten" on, with "." and
// ".." resolved, so the path names the file it opens. Links outside the
// folder come back unchanged.
QString Link_umbasieren(const QString& link, const QString& programmordner);
