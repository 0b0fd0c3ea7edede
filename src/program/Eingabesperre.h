// While alive, the windows that existed at its creation take no user input
// (keys, mouse, wheel, close) and no enter, leave, hover or focus events,
// whose handlers may save or query: used while the database is closed.
// Windows opened later (messages, questions, file choosers) work normally.
#pragma once

#include <QObject>
#include <QSet>
#include <QWidget>

class Eingabesperre : public QObject {
public:
    Eingabesperre();
    ~Eingabesperre() override;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QSet<QWidget*> gesperrt;
};
