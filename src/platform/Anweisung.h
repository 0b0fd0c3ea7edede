// One prepared SQLite statement, finalised when the object goes away.
// Parameters are bound by index (1-based) or by name (":name"); running a
// statement with a parameter left unbound is an error. Errors throw DbFehler.
#pragma once

#include "platform/DbFehler.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <sqlite3.h>
#include <vector>

class Verbindung;

// The error SQLite reported for rc on db: its text "SQLite-Fehler <rc>:
// <message>", and for the user the cause in German when the code names one.
DbFehler SQLite_Fehler(sqlite3* db, int rc);

class Anweisung {
public:
    // Prepares the first statement of sql; rest (when given) receives the
    // start of the text after it. Text of only blanks or comments gives an
    // empty statement (leer()), which runs as nothing.
    Anweisung(sqlite3* db, const char* sql, int laenge, const char** rest = nullptr);
    Anweisung(sqlite3* db, const QByteArray& sql) : Anweisung(db, sql.constData(), int(sql.size())) {}
    Anweisung(Verbindung& v, const QString& sql);
    ~Anweisung();

    Anweisung(Anweisung&& andere) noexcept;
    Anweisung& operator=(Anweisung&& andere) noexcept;
    Anweisung(const Anweisung&) = delete;
    Anweisung& operator=(const Anweisung&) = delete;

    bool leer() const { return st == nullptr; }

    int Parameterzahl() const { return st ? sqlite3_bind_parameter_count(st) : 0; }
    // The name with its prefix (":name"); "?<i>" for a nameless one.
    QString Parametername(int i) const;
    // 0 when the statement has no such parameter.
    int Parameterindex(const QString& name) const;

    void binden(int i, qint64 wert);
    void binden(int i, double wert);
    // UTF-8 text; the bytes are copied.
    void binden(int i, const char* text, int laenge);
    void binden(int i, const QString& text);
    void binden_null(int i);
    // A string, even an empty or null one, is text; a byte array is text of
    // exactly its bytes; only a value-less variant is NULL; integers and
    // doubles keep their type.
    void binden(int i, const QVariant& wert);
    // By name (":name"); throws when the statement has no such parameter.
    void binden(const QString& name, const QVariant& wert);
    // Drops all bound values; they must be bound again before the next run.
    void bindungen_loeschen();

    // One step: true while there is a row. The first step after preparing or
    // zuruecksetzen() checks that every parameter is bound.
    bool schritt();
    // Steps to the end, ignoring rows.
    void ausfuehren();
    // Back to the start, keeping the bound values.
    void zuruecksetzen();

    // Columns of the current row.
    int Spaltenzahl() const { return st ? sqlite3_column_count(st) : 0; }
    QString Spaltenname(int i) const { return QString::fromUtf8(sqlite3_column_name(st, i)); }
    int Spaltenart(int i) const { return sqlite3_column_type(st, i); }
    qint64 ganzzahl(int i) const { return sqlite3_column_int64(st, i); }
    double gleitzahl(int i) const { return sqlite3_column_double(st, i); }
    const char* text(int i) const { return reinterpret_cast<const char*>(sqlite3_column_text(st, i)); }
    int bytes(int i) const { return sqlite3_column_bytes(st, i); }
    QVariant wert(int i) const;

    // Runs every statement of sql in turn; binder (when given) binds each
    // one before it runs.
    static void alle_ausfuehren(sqlite3* db, const QByteArray& sql, const std::function<void(Anweisung&)>& binder = {});

private:
    void gebunden(int i, int rc);
    void pruefen_ob_gebunden() const;

    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    std::vector<bool> ist_gebunden;
    bool begonnen = false;
};
