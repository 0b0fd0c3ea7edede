// Scripted dialogs for tests: answers come from queues, every text shown is
// recorded. Installed for its lifetime; the dialogs that were there before
// (an outer script or the real ones) come back after.
#pragma once

#include "platform/Dialoge.h"

#include <QFont>
#include <QStringList>
#include <deque>
#include <functional>

class Skript_Dialoge final : public Dialoge {
public:
    Skript_Dialoge();
    ~Skript_Dialoge() override;
    Skript_Dialoge(const Skript_Dialoge&) = delete;
    Skript_Dialoge& operator=(const Skript_Dialoge&) = delete;

    // Every text shown, in order, prefixed by its kind: "Meldung: ", "Fehler: ", "Frage: ".
    QStringList protokoll;
    // Called with each entry as it is recorded, to change the scene right then.
    std::function<void(const QString&)> bei_eintrag;
    // Answers to Sicherheitsabfrage (default No when the queue is empty).
    std::deque<bool> antworten;
    // Answers to the file, folder and save choosers (default "").
    std::deque<QString> dateien;
    std::deque<std::optional<QFont>> schriften;
    std::deque<std::optional<QDate>> daten;
    // The date the last calendar started from.
    QDate kalender_start;

    void Meldung(const QString& text) override;
    void Fehler(const QString& text) override;
    bool Sicherheitsabfrage(const QString& text) override;
    QString Datei_oeffnen(const QString& titel, const QString& startordner, const QString& filter) override;
    QString Ordner_waehlen(const QString& titel, const QString& startordner) override;
    QString Datei_speichern(const QString& titel, const QString& startordner, const QString& vorschlag,
                            const QString& filter) override;
    std::optional<QFont> Schrift_waehlen(const QFont& start) override;
    std::optional<QDate> Datum_waehlen(Kalender_Dialog* kalender, const QDate& start) override;

    // Texts of one kind only, without the prefix.
    QStringList meldungen() const;
    QStringList fragen() const;
    QStringList fehler() const;

private:
    QString naechste_datei();
    void festhalten(const QString& eintrag);
    Dialoge* const vorher;
};
