/*
 * Turns typed words into SQL LIKE conditions and keeps the values to bind beside the text. A word
 * that Suchwort_absichern finds too short becomes the placeholder, Wort_in_Feldern turns that into
 * the condition "0", and Oder_Kette leaves such parts out. The escaping in maskiert and the ESCAPE
 * clause in Wort_in_Feldern belong together.
 */
#include "lists/logik/Suchmuster.h"

#include "datastore/Textzeile.h"

const QString Erlaubte_Schlagwort_Zeichen =
    QStringLiteral("abcdefghijklmnopqrsßtuvwxyzäöüABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ0123456789-_");

const QString Suchwort_Platzhalter = QStringLiteral("\x01kein Wort\x01\x01\x01");

const QStringList Felder_Titel_Text_Hinweis = {Textspalte::rTitel, Textspalte::rText, Textspalte::rHinweis};

QString Schlagwort_Zeichen_filtern(const QString& text)
{
    QString aus;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP is two units and never allowed.
        if (text[i].isSurrogate())
            continue;
        if (Erlaubte_Schlagwort_Zeichen.contains(text[i]))
            aus += text[i];
    }
    return aus;
}

QString Suchwort_absichern(const QString& wort, int minimum)
{
    // Counts UTF-8 bytes, not characters: a lone "ä" has two and passes a minimum of 2, a lone "a"
    // does not.
    return wort.toUtf8().size() < minimum ? Suchwort_Platzhalter : wort;
}

namespace {

QString maskiert(const QString& wort)
{
    QString aus;
    aus.reserve(wort.size() + 4);
    for (QChar c : wort) {
        if (c == '%' || c == '_' || c == '\\')
            aus += '\\';
        aus += c;
    }
    return aus;
}

} // namespace

QString Muster_enthaelt(const QString& wort) { return "%" + maskiert(wort) + "%"; }
QString Muster_beginnt(const QString& wort) { return maskiert(wort) + "%"; }

Suchbedingung Wort_in_Feldern(const QString& wort, const QStringList& felder, const QString& parameter)
{
    if (wort == Suchwort_Platzhalter)
        return {"0", {}};
    QStringList teile;
    for (const QString& f : felder)
        teile << f + " LIKE :" + parameter + " ESCAPE '\\'";
    return {"(" + teile.join(" OR ") + ")", {{parameter, Muster_enthaelt(wort)}}};
}

Suchbedingung Oder_Kette(const QList<Suchbedingung>& glieder)
{
    Suchbedingung aus;
    QStringList teile;
    for (const Suchbedingung& g : glieder) {
        if (g.sql == "0")
            continue;
        teile << g.sql;
        // Parts for different words need different parameter names, since one name holds one value
        // in the whole statement.
        aus.werte += g.werte;
    }
    aus.sql = teile.isEmpty() ? QStringLiteral("0") : "(" + teile.join(" OR ") + ")";
    return aus;
}
