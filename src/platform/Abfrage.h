// A named query over a Verbindung: SQL text replaced at run time, named
// parameters (":name"), cached result rows with a current row, navigation,
// locate, field access by name and a change notification that can be
// suppressed. Rows are read completely at Open; no statement stays open.
#pragma once

#include "platform/Verbindung.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>
#include <vector>

// The result rows of a query in one compact buffer (a tag byte and the
// value per cell), so a list of 100,000 titles costs a few MB and not a
// QVariant per cell; values are made when a cell is read.
class Zeilenspeicher {
public:
    // Keeps the memory, so a list filled again of about the same size is
    // written into pages it already has.
    void clear();
    // Gives back memory far beyond what the rows now take.
    void zuschneiden();
    int size() const { return int(anfang.size()); }
    bool isEmpty() const { return anfang.empty(); }
    void zeile_beginnen() { anfang.push_back(daten.size()); }
    void null_wert() { daten.push_back(0); }
    void ganzzahl(qint64 w);
    void gleitzahl(double w);
    void text(const char* t, int laenge);
    QVariant wert(int zeile, int spalte) const;

private:
    const char* zelle(int zeile, int spalte) const;
    std::vector<char> daten;
    std::vector<size_t> anfang;
};

// The SQL without its final ORDER BY (none when a LIMIT follows it).
QString Ohne_Sortierung(const QString& sql);

class Abfrage : public QObject {
    Q_OBJECT
public:
    Abfrage(Verbindung* verbindung, const QString& name, QObject* parent = nullptr);

    Verbindung* Connection() const { return verbindung; }
    void setConnection(Verbindung* v)
    {
        verbindung = v;
        vorher.reset();
    }

    // SQL text. SQL_Clear and setSQL drop the parameters set before.
    void SQL_Clear();
    void SQL_Add(const QString& zeile);
    void setSQL(const QString& text);
    QString SQL() const { return sql; }

    // Named parameters, bound at the next Open or ExecSQL; a parameter of the
    // SQL that was not set since the SQL was replaced makes them throw.
    void ParamByName(const QString& name, const QVariant& wert);

    // Fixed field list: when set, only these fields exist (others of the
    // result are dropped, missing ones read as NULL).
    void setFeldliste(const QStringList& felder) { feldliste = felder; }

    // Narrow loading for queries of the form "SELECT * FROM <tabelle> ...":
    // only the listed fields (of them, those the field list keeps) and the key
    // are read for every row; any other field is read for the current row
    // alone, by its key.
    void setSchmaleFelder(const QString& tabelle, const QString& schluessel, const QStringList& felder);

    void Open();
    void Close();
    bool Active() const { return aktiv; }
    // Runs the SQL as a statement without a result.
    void ExecSQL();
    // Open again with the same SQL, keeping the current row where possible.
    void Refresh();

    int RecordCount() const;
    bool IsEmpty() const { return RecordCount() == 0; }

    // Open only counts the rows; they are read at the first access to a
    // value (for queries that are mostly counted, such as QText_ID).
    void setZeilen_bei_Bedarf(bool an) { bei_bedarf = an; }
    // Opens once as setZeilen_bei_Bedarf(true) would (counting only), for a
    // query that is about to be filled anew.
    void Open_bei_Bedarf();
    // 0-based current row; -1 when empty.
    int RecNo() const { return aktuell; }
    void setRecNo(int zeile);
    bool Eof() const { return eof; }
    bool Bof() const { return bof; }
    void First();
    void Last();
    void Next();
    void Prior();
    void MoveBy(int schritte);
    // Asks the grids to bring up to `zeilen` rows above and below the current
    // row into view when they next follow it; the wish lasts until the query
    // moves to another row or is filled anew (a refresh on the row keeps it).
    void Umgebung_zeigen(int zeilen);
    int Umgebung() const { return umgebung; }

    // Exact match (as text); a hash lookup. With teil/ohne_gross, a scan.
    bool Locate(const QString& feld, const QVariant& wert, bool ohne_gross_klein = false, bool teilschluessel = false);

    // Fields of the current row.
    QVariant FieldByName(const QString& feld) const;
    QString AsString(const QString& feld) const { return FieldByName(feld).toString(); }
    qint64 AsInteger(const QString& feld) const { return FieldByName(feld).toLongLong(); }
    // Any row (for the grids).
    QVariant Wert(int zeile, const QString& feld) const;
    QStringList Felder() const
    {
        bereit();
        return namen;
    }
    bool HatFeld(const QString& feld) const
    {
        bereit();
        return index_von(feld) >= 0 || ist_schmal_nachladbar(feld);
    }

    // Change notification: DataChange after open, refill and every move,
    // unless suppressed (counter).
    void DisableControls() { ++unterdrueckt; }
    void EnableControls();
    bool ControlsDisabled() const { return unterdrueckt > 0; }

signals:
    void DataChange();
    // The rows were replaced (always sent, for the grid models).
    void ZeilenErsetzt();
    void ZeilenWerdenErsetzt();

private:
    int index_von(const QString& feld) const;
    bool ist_schmal_nachladbar(const QString& feld) const;
    QString ausgefuehrtes_sql() const;
    void melden();
    void position(int zeile);
    QVariant nachladen(int zeile, const QString& feld) const;
    void zeilen_lesen() const;
    int zeilen_zaehlen() const;
    // Reads deferred rows.
    void bereit() const;

    Verbindung* verbindung;
    QString sql;
    QHash<QString, QVariant> parameter;
    QStringList feldliste;
    QString schmal_tabelle, schmal_schluessel;
    QStringList schmal_felder;

    bool aktiv = false;
    bool bei_bedarf = false;
    mutable bool geladen = true;
    int gezaehlt = 0;
    mutable QStringList namen;
    mutable QHash<QString, int> namen_index; // lower-case name -> column
    mutable Zeilenspeicher zeilen;
    int aktuell = -1;
    int umgebung = 0;
    bool eof = true;
    bool bof = true;
    int unterdrueckt = 0;
    bool verpasst = false;

    // What the query held when it was last closed: an Open that fails puts it
    // back, so a failed re-query leaves the list as it was.
    struct Stand {
        QString sql;
        QHash<QString, QVariant> parameter;
        bool bei_bedarf;
        bool geladen;
        int gezaehlt;
        QStringList namen;
        QHash<QString, int> namen_index;
        Zeilenspeicher zeilen;
        int aktuell;
        int umgebung;
        bool eof;
        bool bof;
        quint64 verbindung;
    };
    std::optional<Stand> vorher;
    // After a failed Open: the state before back when zurueck (and when it
    // was read over the same connect), else no rows.
    void Nach_Fehlschlag(bool zurueck);
    void hervorholen();

    mutable QHash<QString, QHash<QString, int>> locate_index;
    mutable qint64 nachlade_schluessel = -1;
    mutable qint64 nachlade_stand = -2;
    mutable QHash<QString, QVariant> nachlade_zeile;
};
