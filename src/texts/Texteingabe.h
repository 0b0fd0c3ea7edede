// What the user has in the text window's fields.
#pragma once

#include <QString>

struct Texteingabe {
    QString Titel, Text, Hinweis, Link;
};
