/*
 * Converts the settings values to a list of text lines and back, where a value is identified by
 * its position alone. Building and reading each spell out the same indexes, so a line inserted or
 * moved in one must be matched in the other. On the way in, Ini_Text_zerlegen splits the file text
 * and Ini_Zeilen_lesen lays what it finds over a copy of the base values, gathering complaints
 * instead of stopping. On the way out, Ini_Zeilen_bauen makes the lines and Ini_Zeilen_speichern
 * hands them to the shared save routine.
 */
#include "datastore/Ini_Zeilen.h"

#include "datastore/Sicherung_Kopie.h"

#include <QRegularExpression>

namespace {

// Written at index 23 and compared there on reading; the two uses must stay equal, or the window
// height and width would no longer be read back.
const QString Kennung_Fenster = QStringLiteral("11222");

QString Banner() { return QString(63, QLatin1Char('#')); }

// Reads single lines; a line that is missing or holds no number keeps the
// value given and is noted. Notes count lines from 1, as an editor does.
class Leser {
public:
    explicit Leser(const QStringList& z) : zeilen(z) {}

    // A missing text line is passed over without a note; an empty line that exists does overwrite
    // the value.
    void text(int nr, QString& wert)
    {
        if (nr < zeilen.size())
            wert = zeilen.at(nr);
    }

    void zahl(int nr, int& wert)
    {
        // No note here, because Ini_Zeilen_lesen reports a short file once instead of once per
        // missing line.
        if (nr >= zeilen.size())
            return;
        bool ok = false;
        // Trimming lets " 27 " read as 27. Text such as "12.5", an empty line or a number too
        // large for int clears ok, and wert stays untouched.
        const int gelesen = zeilen.at(nr).trimmed().toInt(&ok);
        if (ok)
            wert = gelesen;
        else
            fehler << QStringLiteral("Zeile %1 enthält keine Zahl: \"%2\"").arg(nr + 1).arg(zeilen.at(nr));
    }

    QStringList fehler;

private:
    // Only a reference, so the list must outlive the reader.
    const QStringList& zeilen;
};

} // namespace

QStringList Ini_Zeilen_bauen(const Ini_Werte& w)
{
    QStringList z;
    // Index 0 is a constant and does not come from w.kennzahl. The empty string at index 14 and
    // "11223" at 24 are not read back but hold their places: without the empty one, the backup
    // date would slip from 15 to 14.
    z << QStringLiteral("190101") << QString::number(w.text_oben) << QString::number(w.text_links)
      << QString::number(w.text_hoehe) << QString::number(w.text_breite) << QString::number(w.grd_oben)
      << QString::number(w.grd_links) << w.programmordner << w.datenbank << QString::number(w.tooltips_an)
      << w.textschrift.name << QString::number(w.textschrift.groesse) << w.listenschrift.name
      << QString::number(w.listenschrift.groesse) << QString() << QString::number(w.datum_letzte_sicherung)
      << QString::number(w.letzte_text_id) << w.pin << w.button_groesse << w.texte_groesse << w.letzter_start
      << QString::number(w.textschrift.stil) << QString::number(w.listenschrift.stil) << Kennung_Fenster
      << QStringLiteral("11223") << QString::number(w.grd_hoehe) << QString::number(w.grd_breite)
      << QString::number(w.spaltenmodus) << QString::number(w.ohne_groessenbegrenzung)
      << QString::number(w.spaltenfarbe);
    // Sixteen filler lines follow the thirty values, then ten lines of notice: 30 + 16 + 10 gives
    // the 56 of Ini_Zeilenzahl.
    for (int i = 30; i <= 45; ++i)
        z << QStringLiteral("0");
    z << Banner() << QStringLiteral("###     vom Programm \"Zettora\" erstellte Eintragungen    ###")
      << QStringLiteral("###       Bitte nur in \"Notfaellen\" manuell aendern!        ###")
      << QStringLiteral("### Die Bearbeitung mit Editoren kann dieser Datei schaden! ###")
      << QStringLiteral("###     Im Zweifelsfall löschen Sie einfach die gesamte(!)  ###")
      << QStringLiteral("###               Datei \"RezA.ini\"                           ###")
      << QStringLiteral("### Zettora startet dann wieder mit \"Grundeinstellungen\" ###")
      << QStringLiteral("### V6.x ###") << Banner() << QStringLiteral("###");
    return z;
}

Ini_Leseergebnis Ini_Zeilen_lesen(const QStringList& zeilen, const Ini_Werte& grundwerte)
{
    Ini_Leseergebnis e;
    e.werte = grundwerte;
    Ini_Werte& w = e.werte;
    Leser l(zeilen);
    if (zeilen.size() < Ini_Mindestzeilen)
        l.fehler << QStringLiteral("Die Datei hat nur %1 Zeilen (mindestens %2 nötig); ab Zeile %3 fehlen die Werte.")
                        .arg(zeilen.size())
                        .arg(Ini_Mindestzeilen)
                        .arg(zeilen.size() + 1);
    l.zahl(0, w.kennzahl);
    l.zahl(1, w.text_oben);
    l.zahl(2, w.text_links);
    l.zahl(3, w.text_hoehe);
    l.zahl(4, w.text_breite);
    l.zahl(5, w.grd_oben);
    l.zahl(6, w.grd_links);
    l.text(7, w.programmordner);
    l.text(8, w.datenbank);
    l.zahl(9, w.tooltips_an);
    l.text(10, w.textschrift.name);
    l.zahl(11, w.textschrift.groesse);
    l.text(12, w.listenschrift.name);
    l.zahl(13, w.listenschrift.groesse);
    l.zahl(15, w.datum_letzte_sicherung);
    l.zahl(16, w.letzte_text_id);
    l.text(17, w.pin);
    // Also applies to a "0" that came from grundwerte, since w.pin may not have been read at all.
    if (w.pin == QLatin1String("0"))
        w.pin = QStringLiteral("0_");
    l.text(18, w.button_groesse);
    l.text(19, w.texte_groesse);
    l.text(20, w.letzter_start);
    l.zahl(21, w.textschrift.stil);
    l.zahl(22, w.listenschrift.stil);
    // The comparison is exact, so a marker with a stray blank counts as invalid. If the line is
    // missing, the flag from grundwerte stays.
    if (23 < zeilen.size())
        w.fenster_gueltig = zeilen.at(23) == Kennung_Fenster;
    if (w.fenster_gueltig) {
        l.zahl(25, w.grd_hoehe);
        l.zahl(26, w.grd_breite);
    }
    l.zahl(27, w.spaltenmodus);
    l.zahl(28, w.ohne_groessenbegrenzung);
    l.zahl(29, w.spaltenfarbe);
    e.fehler = l.fehler;
    return e;
}

QStringList Ini_Text_zerlegen(const QString& text)
{
    if (text.isEmpty())
        return {};
    // "\r\n" must come first in the alternation; otherwise a Windows line break would match as two
    // breaks and put an empty line between all entries, shifting every index.
    QStringList z = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    // Splitting a non-empty text gives at least one piece, so last() is valid. Only one empty
    // piece goes: "a\n\n" becomes "a" and "".
    if (z.last().isEmpty())
        z.removeLast();
    return z;
}

bool Ini_Zeilen_speichern(const QString& datei, const QStringList& zeilen)
{
    return Zeilen_sicher_speichern(zeilen, datei);
}
