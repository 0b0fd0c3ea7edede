// The plain-text form of an exported text, its file name and the readable
// date form (no widgets). The import recognises the form by its first two lines.
#pragma once

#include "datastore/Textzeile.h"

#include <QString>
#include <QStringList>

struct Exporttext {
    // Title, body, hint and the two dates are written.
    Textzeile zeile;
    // The category's name.
    QString rubrik;
    // The keyword block: left out when the text's first keyword is the default one.
    bool mit_schlagworten = false;
    QStringList schlagworte;
    // "yyyy  mm  dd  tt" of the print; empty for a copy in the backup folder (no print lines).
    QString gedruckt;
};

// The file's content; every line ends with a line feed.
QString Textexport_Format(const Exporttext& t);

// "yyyy  mm  dd  tt" as "dd.mm.yyyy   hh:nn:ss"; short inputs give short parts.
QString Datum_lesbar(const QString& datum);

// Every occurrence of alt replaced by neu.
QString Zeichen_ersetzen(const QString& alt, const QString& neu, const QString& text);

// The title made file-name safe: special characters and control characters
// become "_", umlauts and sharp s are spelt out.
QString Dateiname_bereinigen(const QString& titel);

// Longest cleaned title in a file name, in UTF-8 bytes (file names hold 255).
inline constexpr int Exporttitel_Hoechstlaenge = 200;

// In ordner (one delimiter between): stamp (":" as "_") + "_" + cleaned title (cut at a
// character boundary) + "_" + zusatz + ".txt". zusatz (when not empty) is
// "_" + the text's id and tells apart two texts of the same name and minute.
QString Exportdateiname(const QString& ordner, const QString& stempel, const QString& titel,
                        const QString& zusatz = QString());
