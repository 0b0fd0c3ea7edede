// While alive, the windows that existed at its creation take no user input
// (keys, mouse, wheel, close): used while a backup has the database closed.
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
