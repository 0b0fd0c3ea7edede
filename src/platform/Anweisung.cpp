/*
 * Wraps the life of one SQLite statement: preparing, binding, stepping and reading columns. Every
 * bind goes through gebunden(), which notes the parameter in ist_gebunden; schritt() consults
 * those notes before the first step of a run. After stepping, zuruecksetzen() must come before new
 * values are bound, because SQLite refuses to bind to a running statement. SQLite failures leave
 * as the DbFehler built by SQLite_Fehler().
 */
#include "platform/Anweisung.h"

#include "platform/Speicherfehler.h"
#include "platform/Verbindung.h"

DbFehler SQLite_Fehler(sqlite3* db, int rc)
{
    // Without a connection there is no stored message, so the general text for rc is used.
    const char* meldung = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The extended code tells reading from writing, where SQLite kept it.
    const int genau = db ? sqlite3_extended_errcode(db) : rc;
    // The low byte of an extended code is the primary code. With rc 10 and genau 266, 266 & 0xFF
    // is 10, so the finer 266 is passed on; if the low bytes differ, genau belongs to another
    // error and rc is used.
    return DbFehler(QStringLiteral("SQLite-Fehler %1: %2").arg(rc).arg(QString::fromUtf8(meldung)), rc,
                    Bekannter_Fehlergrund((genau & 0xFF) == (rc & 0xFF) ? genau : rc));
}

Anweisung::Anweisung(sqlite3* verbindung, const char* sql, int laenge, const char** rest) : db(verbindung)
{
    const int rc = sqlite3_prepare_v2(db, sql, laenge, &st, rest);
    if (rc != SQLITE_OK)
        throw SQLite_Fehler(db, rc);
    // Sized only after a successful prepare, since the parameter count comes from st. An empty
    // statement gets an empty list.
    ist_gebunden.assign(size_t(Parameterzahl()), false);
}

Anweisung::Anweisung(Verbindung& v, const QString& sql) : Anweisung(v.handle(), sql.toUtf8()) {}

Anweisung::~Anweisung() { sqlite3_finalize(st); }

Anweisung::Anweisung(Anweisung&& andere) noexcept
    : db(andere.db), st(andere.st), ist_gebunden(std::move(andere.ist_gebunden)), begonnen(andere.begonnen)
{
    // Ownership moves with st; left in place, both destructors would finalise the same statement.
    andere.st = nullptr;
}

Anweisung& Anweisung::operator=(Anweisung&& andere) noexcept
{
    // On self-assignment, finalising st would destroy the very statement to be kept.
    if (this != &andere) {
        sqlite3_finalize(st);
        db = andere.db;
        st = andere.st;
        ist_gebunden = std::move(andere.ist_gebunden);
        begonnen = andere.begonnen;
        andere.st = nullptr;
    }
    return *this;
}

QString Anweisung::Parametername(int i) const
{
    const char* name = st ? sqlite3_bind_parameter_name(st, i) : nullptr;
    return name ? QString::fromUtf8(name) : QStringLiteral("?%1").arg(i);
}

int Anweisung::Parameterindex(const QString& name) const
{
    return st ? sqlite3_bind_parameter_index(st, name.toUtf8().constData()) : 0;
}

void Anweisung::gebunden(int i, int rc)
{
    // Checked before the list is touched: an index out of range makes SQLite return an error, so
    // the throw also guards the access below.
    if (rc != SQLITE_OK)
        throw SQLite_Fehler(db, rc);
    // Parameters count from 1, the list from 0.
    ist_gebunden[size_t(i - 1)] = true;
}

void Anweisung::binden(int i, qint64 wert) { gebunden(i, sqlite3_bind_int64(st, i, wert)); }

void Anweisung::binden(int i, double wert) { gebunden(i, sqlite3_bind_double(st, i, wert)); }

void Anweisung::binden(int i, const char* text, int laenge)
{
    // SQLite binds a null pointer as NULL, so "" stands in to keep the value text.
    // SQLITE_TRANSIENT lets callers pass buffers that die right after the call.
    gebunden(i, sqlite3_bind_text(st, i, text ? text : "", laenge, SQLITE_TRANSIENT));
}

void Anweisung::binden(int i, const QString& text)
{
    const QByteArray b = text.toUtf8();
    binden(i, b.constData(), int(b.size()));
}

void Anweisung::binden_null(int i) { gebunden(i, sqlite3_bind_null(st, i)); }

void Anweisung::binden(int i, const QVariant& v)
{
    const int art = v.typeId();
    // A null QString variant is left out here and reaches toString() below, so it is bound as
    // empty text.
    if (v.isNull() && art != QMetaType::QString)
        binden_null(i);
    else if (art == QMetaType::Int || art == QMetaType::LongLong || art == QMetaType::UInt
             || art == QMetaType::ULongLong)
        binden(i, v.toLongLong());
    else if (art == QMetaType::Double)
        binden(i, v.toDouble());
    else if (art == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        binden(i, b.constData(), int(b.size()));
    } else
        binden(i, v.toString());
}

void Anweisung::binden(const QString& name, const QVariant& wert)
{
    const int i = Parameterindex(name);
    if (i <= 0)
        throw DbFehler(QStringLiteral("Unbekannter Parameter %1").arg(name));
    binden(i, wert);
}

void Anweisung::bindungen_loeschen()
{
    if (st)
        sqlite3_clear_bindings(st);
    ist_gebunden.assign(ist_gebunden.size(), false);
}

void Anweisung::pruefen_ob_gebunden() const
{
    for (size_t i = 0; i < ist_gebunden.size(); ++i)
        if (!ist_gebunden[i])
            throw DbFehler(QStringLiteral("Parameter %1 ist nicht gesetzt").arg(Parametername(int(i + 1))));
}

bool Anweisung::schritt()
{
    if (!st)
        return false;
    if (!begonnen) {
        // Checked before begonnen is set, so after a throw the next call checks again.
        pruefen_ob_gebunden();
        begonnen = true;
    }
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        throw SQLite_Fehler(db, rc);
    return false;
}

void Anweisung::ausfuehren()
{
    while (schritt()) {
    }
}

void Anweisung::zuruecksetzen()
{
    // An error of the last step was thrown by schritt() already.
    if (st)
        sqlite3_reset(st);
    // Makes the next schritt() check the parameters again; ist_gebunden stays, as sqlite3_reset()
    // keeps the bindings.
    begonnen = false;
}

QVariant Anweisung::wert(int i) const
{
    // The type is asked before any value is read, because a conversion by SQLite leaves it
    // undefined.
    switch (Spaltenart(i)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(ganzzahl(i));
    case SQLITE_FLOAT:
        return QVariant(gleitzahl(i));
    default: {
        // Text is fetched before bytes(), which then gives the length of the converted UTF-8.
        // Blobs take this path too.
        const char* t = text(i);
        return QVariant(QString::fromUtf8(t ? t : "", bytes(i)));
    }
    }
}

void Anweisung::alle_ausfuehren(sqlite3* db, const QByteArray& sql, const std::function<void(Anweisung&)>& binder)
{
    const char* anfang = sql.constData();
    const char* const ende = anfang + sql.size();
    while (anfang < ende) {
        const char* rest = ende;
        // Each statement is prepared only after the one before it has run, so it can use a table
        // that one created. An exception ends the loop and the later statements do not run.
        Anweisung a(db, anfang, int(ende - anfang), &rest);
        if (!a.leer()) {
            if (binder)
                binder(a);
            a.ausfuehren();
        }
        anfang = rest;
    }
}
