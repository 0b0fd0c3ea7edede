/*
 * Reads and writes the link list through the same splitting into lines; Windows line ends become
 * line feeds before that, so none leaves a carriage return behind.
 */
#include "texts/Linkliste.h"

#include "datastore/Globale_Routinen.h"
#include "datastore/Kleine_Routinen.h"
#include "datastore/Sicherung_Kopie.h"
#include "platform/Kodierung.h"

QString Linkliste_Datei() { return Pfad_Dt + "Links.txt"; }

QString Linkliste_lesen()
{
    QString text = Datei_als_UTF8_lesen(Linkliste_Datei());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return Zeilen_des_Textes(text).join('\n');
}

bool Linkliste_schreiben(const QString& text)
{
    return Zeilen_sicher_speichern(Zeilen_des_Textes(text), Linkliste_Datei());
}
