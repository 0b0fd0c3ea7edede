/*
 * Plays the user in tests: the text of a message, error or question goes through festhalten into
 * protokoll, and an answer is taken from the front of its queue. The constructor keeps the dialogs
 * in use and puts itself in their place, and the destructor puts them back, so nested scripts must
 * end in the reverse order of their making.
 */
#include "support/Skript_Dialoge.h"

Skript_Dialoge::Skript_Dialoge() : vorher(&dialoge()) { Dialoge_setzen(this); }
Skript_Dialoge::~Skript_Dialoge() { Dialoge_setzen(vorher); }

void Skript_Dialoge::festhalten(const QString& eintrag)
{
    protokoll << eintrag;
    // The entry is already in protokoll when the callback runs, and Sicherheitsabfrage looks at
    // antworten afterwards, so a callback can still queue the answer to the very question it is
    // given.
    if (bei_eintrag)
        bei_eintrag(eintrag);
}

void Skript_Dialoge::Meldung(const QString& text) { festhalten("Meldung: " + text); }
void Skript_Dialoge::Fehler(const QString& text) { festhalten("Fehler: " + text); }

bool Skript_Dialoge::Sicherheitsabfrage(const QString& text)
{
    festhalten("Frage: " + text);
    if (antworten.empty())
        return false;
    const bool ja = antworten.front();
    antworten.pop_front();
    return ja;
}

QString Skript_Dialoge::naechste_datei()
{
    if (dateien.empty())
        return QString();
    QString d = dateien.front();
    dateien.pop_front();
    return d;
}

QString Skript_Dialoge::Datei_oeffnen(const QString&, const QString&, const QString&) { return naechste_datei(); }
QString Skript_Dialoge::Ordner_waehlen(const QString&, const QString&) { return naechste_datei(); }
QString Skript_Dialoge::Datei_speichern(const QString&, const QString&, const QString&, const QString&)
{
    return naechste_datei();
}

std::optional<QFont> Skript_Dialoge::Schrift_waehlen(const QFont&)
{
    if (schriften.empty())
        return std::nullopt;
    auto f = schriften.front();
    schriften.pop_front();
    return f;
}

std::optional<QDate> Skript_Dialoge::Datum_waehlen(Kalender_Dialog*, const QDate& start)
{
    kalender_start = start;
    if (daten.empty())
        return std::nullopt;
    auto d = daten.front();
    daten.pop_front();
    return d;
}

static QStringList mit_praefix(const QStringList& alle, const QString& praefix)
{
    QStringList aus;
    // Entries of another kind are skipped and the order is kept: "Frage: Weiter?" comes back as
    // "Weiter?" from fragen() and is left out of meldungen().
    for (const QString& z : alle)
        if (z.startsWith(praefix))
            aus << z.mid(praefix.size());
    return aus;
}

QStringList Skript_Dialoge::meldungen() const { return mit_praefix(protokoll, "Meldung: "); }
QStringList Skript_Dialoge::fragen() const { return mit_praefix(protokoll, "Frage: "); }
QStringList Skript_Dialoge::fehler() const { return mit_praefix(protokoll, "Fehler: "); }
