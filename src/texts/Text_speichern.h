// The one update of a text's title, body, hint, link and change date.
#pragma once

#include <QString>

void Text_speichern(const QString& titel, const QString& text, const QString& hinweis, const QString& id,
                    const QString& link);

// Writes the text's last-call stamp X1 ("yyyymmdd  tt" of now).
void Aufrufstempel_schreiben(const QString& id);
