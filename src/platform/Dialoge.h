// The dialogs seam: every message, question and chooser of the program goes
// through the current Dialoge. The real one shows Qt dialogs
// (Qt_Dialoge_einrichten); tests install a scripted one
// (tests/support/Skript_Dialoge.h) that never blocks. Qt Core only, so the
// data store reports through it too.
#pragma once

#include <QDate>
#include <QString>
#include <optional>

class Kalender_Dialog;
class QFont;

class Dialoge {
public:
    virtual ~Dialoge() = default;

    // Plain information box (ShowMessage).
    virtual void Meldung(const QString& text) = 0;
    // Error box with the error icon and one OK button.
    virtual void Fehler(const QString& text) = 0;
    // "Sicherheitsabfrage": Yes/No ("Ja"/"Nein"), question icon; true on Yes.
    virtual bool Sicherheitsabfrage(const QString& text) = 0;

    // Choosers answer "" when cancelled.
    virtual QString Datei_oeffnen(const QString& titel, const QString& startordner,
                                  const QString& filter = QString()) = 0;
    virtual QString Ordner_waehlen(const QString& titel, const QString& startordner) = 0;
    // Does not ask before overwriting an existing file: the caller asks.
    virtual QString Datei_speichern(const QString& titel, const QString& startordner,
                                    const QString& vorschlag = QString(), const QString& filter = QString()) = 0;
    virtual std::optional<QFont> Schrift_waehlen(const QFont& start) = 0;
    // Runs the given calendar (nullptr: a fresh one) from start; empty when cancelled.
    virtual std::optional<QDate> Datum_waehlen(Kalender_Dialog* kalender, const QDate& start) = 0;
};

// The process-wide seam. Until one is set, the standard one is used; without
// a standard one it throws std::logic_error.
Dialoge& dialoge();
// Installs another implementation (not owned); nullptr restores the standard one.
void Dialoge_setzen(Dialoge* neue);
// The standard implementation (not owned): the Qt dialogs, set by Qt_Dialoge_einrichten.
void Standard_Dialoge_setzen(Dialoge* neue);

// Shorthands used all over the program.
inline void ShowMessage(const QString& text) { dialoge().Meldung(text); }
inline bool Sicherheitsabfrage(const QString& text) { return dialoge().Sicherheitsabfrage(text); }
