// Faults of the database the running program works on, switched on and off
// by a test: a full disk, another program's lock, write protection, another
// program's open write transaction.
#pragma once

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "support/Schreibgrenze.h"

#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

enum class Fehlerart { Keiner, Datentraeger_voll, Gesperrt, Schreibgeschuetzt, Offene_Transaktion };

inline const char* Name(Fehlerart a)
{
    switch (a) {
    case Fehlerart::Keiner:
        return "Keiner";
    case Fehlerart::Datentraeger_voll:
        return "Datentraeger_voll";
    case Fehlerart::Gesperrt:
        return "Gesperrt";
    case Fehlerart::Schreibgeschuetzt:
        return "Schreibgeschuetzt";
    case Fehlerart::Offene_Transaktion:
        return "Offene_Transaktion";
    }
    return "";
}

class Datenbankfehler {
public:
    Datenbankfehler() = default;
    Datenbankfehler(const Datenbankfehler&) = delete;
    Datenbankfehler& operator=(const Datenbankfehler&) = delete;
    ~Datenbankfehler() { aus(); }

    // Call inside ASSERT_NO_FATAL_FAILURE.
    void an(Fehlerart art)
    {
        switch (art) {
        case Fehlerart::Keiner:
            break;
        case Fehlerart::Datentraeger_voll:
            // No file of the program can grow: not the database, nor its journal.
            grenze = std::make_unique<Schreibgrenze>(8);
            ASSERT_TRUE(grenze->gesetzt);
            break;
        case Fehlerart::Schreibgeschuetzt:
            // The connection the program works on can only read.
            Form_DB_Init->ZConn1->ExecuteDirect("PRAGMA query_only = 1");
            nur_lesen = true;
            break;
        case Fehlerart::Gesperrt:
        case Fehlerart::Offene_Transaktion:
            ASSERT_EQ(sqlite3_open(Aktuelle_Datenbank.toUtf8().constData(), &anderes_programm), SQLITE_OK);
            // Exclusive: nobody else reads or writes. Immediate: others read,
            // but nobody else writes.
            ASSERT_EQ(sqlite3_exec(anderes_programm, art == Fehlerart::Gesperrt ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            break;
        }
    }

    void aus()
    {
        grenze.reset();
        if (anderes_programm) {
            sqlite3_close(anderes_programm);
            anderes_programm = nullptr;
        }
        if (nur_lesen && Form_DB_Init->ZConn1->Connected())
            Form_DB_Init->ZConn1->ExecuteDirect("PRAGMA query_only = 0");
        nur_lesen = false;
    }

private:
    std::unique_ptr<Schreibgrenze> grenze;
    sqlite3* anderes_programm = nullptr;
    bool nur_lesen = false;
};
