// The application object: an uncaught error of an operation is shown in a
// message box and ends only that operation; the event loop goes on.
#pragma once

#include <QApplication>

class QTranslator;

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Installs Qt's German texts for its own dialogs (file choosers, buttons).
// Answers the installed translator, or nullptr when none was found.
QTranslator* Qt_Uebersetzung_laden();

// Makes German the locale of every widget (month and day names, number
// formats), whatever the system's locale is.
void Deutsches_Gebietsschema_setzen();

// Ends the event loop at once, before anything was opened or changed: no end
// routine runs and nothing is saved. (A plain quit would ask the windows to
// close first, and the start window refuses.)
void Programm_sofort_beenden();

// Minimises every visible window of the program.
void Anwendung_minimieren();
