// Scripted password entry for tests: answers come from a queue, every
// request is recorded ("2Felder", "1Feld", "PIN"). Installed for its lifetime;
// the entry that was there before comes back after.
#pragma once

#include "crypto/Passwort_Eingabe.h"

#include <QStringList>
#include <deque>
#include <functional>

class Skript_Passwort final : public Passwort_Eingabe {
public:
    Skript_Passwort() { Passwort_Eingabe_setzen(this); }
    ~Skript_Passwort() override { Passwort_Eingabe_setzen(vorher); }
    Skript_Passwort(const Skript_Passwort&) = delete;
    Skript_Passwort& operator=(const Skript_Passwort&) = delete;

    std::deque<QString> antworten; // "" (also when empty) = cancelled
    QStringList anfragen;
    // Runs at every request, before it is answered.
    std::function<void()> bei_anfrage;

    QString PW_Eingabe_2Felder_n() override { return naechste(QStringLiteral("2Felder")); }
    QString PW_Eingabe_1Feld_n() override { return naechste(QStringLiteral("1Feld")); }
    QString PW_Eingabe_PIN() override { return naechste(QStringLiteral("PIN")); }

private:
    Passwort_Eingabe* const vorher = &passwort_eingabe();

    QString naechste(const QString& art)
    {
        anfragen << art;
        if (bei_anfrage)
            bei_anfrage();
        if (antworten.empty())
            return QString();
        const QString a = antworten.front();
        antworten.pop_front();
        return a;
    }
};
