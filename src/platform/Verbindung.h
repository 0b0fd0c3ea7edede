// A connection to one SQLite database file.
#pragma once

#include <QObject>
#include <QString>
#include <stdexcept>

struct sqlite3;

// A database error; reaches the application's error handler when uncaught.
class DbFehler : public std::runtime_error {
public:
    explicit DbFehler(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

class Verbindung : public QObject {
    Q_OBJECT
public:
    explicit Verbindung(const QString& name, QObject* parent = nullptr);
    ~Verbindung() override;

    // The file the next Connect opens.
    void setDatabase(const QString& pfad) { datei = pfad; }
    QString Database() const { return datei; }

    // Opens the file read-write. A missing file is an error unless erstellen
    // is true (only database creation may make a new file).
    void Connect(bool erstellen = false);
    void Disconnect();
    bool Connected() const { return db != nullptr; }

    // Runs one or more statements; throws DbFehler on error.
    void ExecuteDirect(const QString& sql);
    // Runs statements; an error is ignored and answered with false.
    bool ExecuteGuarded(const QString& sql);

    // Raised by every statement that changed rows, so cached rows can tell they are stale.
    qint64 Aenderungsstand() const;

    // Turns "PRAGMA secure_delete" on at every connect.
    void setSecureDelete(bool an) { secure_delete = an; }

    sqlite3* handle() const;

signals:
    void Getrennt();
    void Verbunden();

private:
    QString datei;
    sqlite3* db = nullptr;
    bool secure_delete = false;
};
