// A transaction that rolls back unless it was committed: BEGIN when made,
// ROLLBACK when it goes away without commit().
#pragma once

#include <optional>

struct sqlite3;
class Verbindung;

class Transaktion {
public:
    explicit Transaktion(sqlite3* db);
    explicit Transaktion(Verbindung& v);
    ~Transaktion();
    Transaktion(const Transaktion&) = delete;
    Transaktion& operator=(const Transaktion&) = delete;

    // COMMIT; throws DbFehler (and leaves the rollback to the destructor)
    // when it fails.
    void commit();

private:
    sqlite3* db;
    bool offen = false;
};

// One consistent reading of several statements: while it lives no other
// program can change what they read. BEGIN unless a transaction is open
// already; what it began ends with commit() or, when it goes away without,
// with a rollback.
class Lesetransaktion {
public:
    explicit Lesetransaktion(Verbindung& v);
    void commit();

private:
    std::optional<Transaktion> t;
};
