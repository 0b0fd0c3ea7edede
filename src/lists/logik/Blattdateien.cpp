/*
 * Names the sheet files and splits sheet text into lines.
 */
#include "lists/logik/Blattdateien.h"

#include "datastore/Kleine_Routinen.h"

QString Blatt_Dateiname(int nummer) { return "M_Key" + QString::number(nummer) + ".txt"; }

QStringList Blattzeilen(const QString& inhalt)
{
    QString text = inhalt;
    // The pair goes first, or one line end would turn into two line feeds.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return Zeilen_des_Textes(text);
}

QStringList Blatt_als_Zeilen(const QString& text) { return text.isEmpty() ? QStringList() : text.split('\n'); }
