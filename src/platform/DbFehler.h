// The error of the database layer.
#pragma once

#include <QString>
#include <stdexcept>

// A database error; reaches the application's error handler when uncaught.
// Its text is what the database layer or SQLite said; what() is what the user
// is shown: the cause in German words when one is known (a full disk, a lock,
// write protection), else the text.
class DbFehler : public std::runtime_error {
public:
    explicit DbFehler(const QString& text, int code = 0, const QString& grund = QString())
        : std::runtime_error((grund.isEmpty() ? text : grund).toStdString()), technisch(text), sqlite_code(code)
    {
    }
    QString text() const { return technisch; }
    // SQLite's result code; 0 when the error was found by the layer itself.
    int code() const { return sqlite_code; }

private:
    QString technisch;
    int sqlite_code;
};
