// Words whose text no longer exists (deleted meanwhile) offered as a new text.
#pragma once

#include <QString>

// Asks frage; on Yes inserts title, body and hint as a new text with the
// default keyword and answers its rID, on No "".
QString Als_neuen_Text_speichern(const QString& frage, const QString& titel, const QString& text,
                                 const QString& hinweis);
