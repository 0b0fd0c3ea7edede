// A connection to one SQLite database file.
#pragma once

#include "platform/DbFehler.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct sqlite3;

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

    // Fills the temporary table temp.<name> (one column "id") with the ids,
    // so that SQL names a growing set of rows as "IN (SELECT id FROM
    // temp.<name>)" instead of a list in its text. The table outlives a
    // reconnect (empty) so that SQL using it stays valid.
    void ID_Tabelle_fuellen(const QString& name, const QList<qint64>& ids);

    // Raised by every statement that changed rows, so cached rows can tell they are stale.
    qint64 Aenderungsstand() const;

    // How long a statement waits for a lock another program holds before it
    // fails, in milliseconds; every connect starts with the standard.
    static constexpr int Wartezeit_Standard = 5000;
    // Long enough for another program's short write, too short for a pause
    // the user would notice at a click.
    static constexpr int Wartezeit_kurz = 100;
    void Wartezeit_setzen(int ms);
    int Wartezeit() const { return wartezeit; }

    // Turns "PRAGMA secure_delete" on at every connect.
    void setSecureDelete(bool an) { secure_delete = an; }

    sqlite3* handle() const;

    // False when the file cannot be written now (write-protected while open,
    // e.g. made immutable). A write that fails there would leave a journal
    // that no read can roll back until the protection is lifted.
    bool Datei_beschreibbar() const;

    // Unique to each connect, so a state read over an earlier connect can tell.
    quint64 Verbindungsnummer() const { return nummer; }

signals:
    void Getrennt();
    void Verbunden();

private:
    QString datei;
    sqlite3* db = nullptr;
    quint64 nummer = 0;
    int wartezeit = Wartezeit_Standard;
    bool secure_delete = false;
    QStringList id_tabellen;
};

// While it lives, the connection waits only briefly for another program's
// lock; then the wait it had before.
class Kurze_Wartezeit {
public:
    explicit Kurze_Wartezeit(Verbindung& v) : verbindung(v), vorher(v.Wartezeit())
    {
        verbindung.Wartezeit_setzen(Verbindung::Wartezeit_kurz);
    }
    ~Kurze_Wartezeit() { verbindung.Wartezeit_setzen(vorher); }
    Kurze_Wartezeit(const Kurze_Wartezeit&) = delete;
    Kurze_Wartezeit& operator=(const Kurze_Wartezeit&) = delete;

private:
    Verbindung& verbindung;
    int vorher;
};
