// A transaction that rolls back unless it was committed: BEGIN when made,
// ROLLBACK when it goes away without commit().
#pragma once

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
