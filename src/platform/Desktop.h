// Opens folders, files and web addresses with the desktop's default handler
// (never through a shell). Tests install a recorder.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// A path or an address ("http...", "file:..." or a plain path).
bool Desktop_oeffnen(const QString& ziel);

using Desktop_Oeffner = std::function<bool(const QString&)>;
// nullptr-like (empty) restores the real handler.
void Desktop_Oeffner_setzen(Desktop_Oeffner oeffner);

// Starts a program without a shell and without waiting; arguments one by one.
bool Programm_starten(const QString& programm, const QStringList& argumente = {});
