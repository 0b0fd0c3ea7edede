// The application object: an uncaught error of an operation is shown in a
// message box and ends only that operation; the event loop goes on.
#pragma once

#include <QApplication>

class Anwendung : public QApplication {
public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
