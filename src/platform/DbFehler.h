// The error of the database layer.
#pragma once

#include <QString>
#include <stdexcept>

// A database error; reaches the application's error handler when uncaught.
class DbFehler : public std::runtime_error {
public:
    explicit DbFehler(const QString& text, int code = 0) : std::runtime_error(text.toStdString()), sqlite_code(code) {}
    QString text() const { return QString::fromStdString(what()); }
    // SQLite's result code; 0 when the error was found by the layer itself.
    int code() const { return sqlite_code; }

private:
    int sqlite_code;
};
