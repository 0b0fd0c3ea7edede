/*
 * Runs a query through SQLite and keeps its rows in a compact buffer, over which a current row
 * moves. Open either reads the rows at once or just counts them, and bereit then reads them at the
 * first access to a value. Close sets the old state aside in vorher; the next Open drops it on
 * success and may bring it back on failure. Open and Close frame the replacement of rows with
 * ZeilenWerdenErsetzt and ZeilenErsetzt, while melden sends DataChange or holds it back.
 */
#include "platform/Abfrage.h"

#include "platform/Anweisung.h"
#include "platform/Speicherfehler.h"

#include <QRegularExpression>
#include <cstring>
#include <sqlite3.h>

namespace {

// Tag byte of a cell. Z_NULL has to stay 0 because null_wert writes a plain 0. Z_LEER and
// Z_NULLTEXT stand for a whole value and have no bytes after them.
enum Zellenart : char { Z_NULL = 0, Z_GANZ = 1, Z_GLEIT = 2, Z_TEXT = 3, Z_LEER = 4, Z_NULLTEXT = 5 };

// Stores one result column of the current row.
void speichern(Zeilenspeicher& z, const Anweisung& a, int spalte)
{
    switch (a.Spaltenart(spalte)) {
    case SQLITE_NULL:
        z.null_wert();
        break;
    case SQLITE_INTEGER:
        z.ganzzahl(a.ganzzahl(spalte));
        break;
    case SQLITE_FLOAT:
        z.gleitzahl(a.gleitzahl(spalte));
        break;
    default: {
        // SQLite wants the text fetched before its byte count, as fetching can convert the value.
        // Written as two arguments of one call, their order would be open.
        const char* text = a.text(spalte);
        z.text(text, a.bytes(spalte));
    }
    }
}

// Binds the statement's named parameters from the set ones; a parameter
// without a value stays unbound, and running the statement then fails.
void binden(Anweisung& a, const QHash<QString, QVariant>& parameter)
{
    for (int i = 1; i <= a.Parameterzahl(); ++i) {
        // SQLite numbers parameters from 1 and gives the name with its prefix, so mid(1) lets
        // ":id" match the key "id". Set values that the statement does not name are passed over.
        const auto it = parameter.constFind(a.Parametername(i).mid(1));
        if (it != parameter.constEnd())
            a.binden(i, *it);
    }
}

// NULL and empty text both give an empty key, so Locate treats them as equal.
QString schluessel_text(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

Abfrage::Abfrage(Verbindung* v, const QString& name, QObject* parent) : QObject(parent), verbindung(v)
{
    setObjectName(name);
}

void Abfrage::SQL_Clear()
{
    sql.clear();
    parameter.clear();
}

void Abfrage::SQL_Add(const QString& zeile)
{
    if (!sql.isEmpty())
        sql += '\n';
    sql += zeile;
}

void Abfrage::setSQL(const QString& text)
{
    sql = text;
    parameter.clear();
}

void Abfrage::ParamByName(const QString& name, const QVariant& wert) { parameter[name] = wert; }

void Abfrage::setSchmaleFelder(const QString& tabelle, const QString& schluessel, const QStringList& felder)
{
    schmal_tabelle = tabelle;
    schmal_schluessel = schluessel;
    schmal_felder = felder;
}

QString Abfrage::ausgefuehrtes_sql() const
{
    if (schmal_tabelle.isEmpty())
        return sql;
    // "SELECT * FROM t" or "SELECT t.* FROM t ...": read the narrow columns only.
    static const QRegularExpression stern(QStringLiteral("^\\s*select\\s+(distinct\\s+)?(\\w+\\.)?\\*\\s+from\\s+"),
                                          QRegularExpression::CaseInsensitiveOption);
    // With the narrow fields id and titel and no field list, "SELECT DISTINCT t.* FROM t WHERE x"
    // becomes "SELECT DISTINCT t.id, t.titel FROM t WHERE x". A query of another form runs as it
    // stands.
    const auto treffer = stern.match(sql);
    if (!treffer.hasMatch())
        return sql;
    const QString praefix = treffer.captured(2).isEmpty() ? schmal_tabelle + "." : treffer.captured(2);
    // Of the narrow fields only those the field list keeps, and the key.
    QStringList spalten;
    // The key gets in only if schmal_felder names it too; without it in the result, no other field
    // can be read later by key.
    for (const QString& f : schmal_felder)
        if (feldliste.isEmpty() || feldliste.contains(f, Qt::CaseInsensitive)
            || f.compare(schmal_schluessel, Qt::CaseInsensitive) == 0)
            spalten << praefix + f;
    return "SELECT " + treffer.captured(1) + spalten.join(", ") + " FROM " + sql.mid(treffer.capturedEnd());
}

void Abfrage::zeilen_lesen() const
{
    Anweisung a(*verbindung, ausgefuehrtes_sql());
    binden(a, parameter);

    const int n = a.Spaltenzahl();
    QStringList spalten_namen;
    for (int i = 0; i < n; ++i)
        spalten_namen << a.Spaltenname(i);
    // Which result column feeds which field.
    QVector<int> quelle;
    namen.clear();
    if (feldliste.isEmpty()) {
        for (int i = 0; i < n; ++i) {
            // Of several columns with the same name, as a join can give, the first one counts.
            if (!namen.contains(spalten_namen[i], Qt::CaseInsensitive)) {
                namen << spalten_namen[i];
                quelle << i;
            }
        }
    } else {
        for (const QString& f : feldliste) {
            int i = -1;
            for (int k = 0; k < n && i < 0; ++k)
                if (spalten_namen[k].compare(f, Qt::CaseInsensitive) == 0)
                    i = k;
            // Left out of namen, the field gets -1 from index_von, which is what sends Wert on to
            // nachladen. Otherwise it is entered with source -1 and reads as NULL.
            if (i < 0 && !schmal_tabelle.isEmpty() && spalten_namen.contains(schmal_schluessel, Qt::CaseInsensitive))
                continue; // read on demand by key
            namen << f;
            quelle << i;
        }
    }
    namen_index.clear();
    for (int i = 0; i < namen.size(); ++i)
        namen_index.insert(namen[i].toLower(), i);

    zeilen.clear();
    locate_index.clear();
    nachlade_schluessel = -1;
    // Set before the rows are stepped through: if that throws, the query counts as loaded with no
    // rows, and later accesses do not run the SQL again.
    geladen = true;
    try {
        while (a.schritt()) {
            zeilen.zeile_beginnen();
            for (int i = 0; i < quelle.size(); ++i) {
                if (quelle[i] >= 0)
                    speichern(zeilen, a, quelle[i]);
                else
                    zeilen.null_wert();
            }
        }
    } catch (const DbFehler&) {
        zeilen.clear();
        zeilen.zuschneiden();
        throw;
    }
    zeilen.zuschneiden();
}

QString Ohne_Sortierung(const QString& sql)
{
    // The last ORDER BY outside brackets and quotes, unless a LIMIT follows it.
    int tiefe = 0;
    QChar zitat;
    int order_by = -1;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // A doubled quote closes the literal and opens it again at once, so 'it''s' needs no case
        // of its own.
        if (!zitat.isNull()) {
            if (c == zitat)
                zitat = QChar();
            continue;
        }
        if (c == '\'' || c == '"' || c == '`' || c == '[') {
            zitat = c == '[' ? QChar(']') : c;
        } else if (c == '(') {
            ++tiefe;
        } else if (c == ')') {
            --tiefe;
        } else if (tiefe == 0 && (i == 0 || !sql[i - 1].isLetterOrNumber())) {
            static const QRegularExpression order(QStringLiteral("order\\s+by\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression limit(QStringLiteral("limit\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
            // Tests for the word at position i alone; without the anchor the match would search on
            // through the rest of the text, brackets and quotes included.
            const auto hier = QRegularExpression::AnchorAtOffsetMatchOption;
            // The cut at ORDER BY removes all that follows, so it would take a LIMIT with it:
            // "ORDER BY a LIMIT 5" could then count more than five rows.
            if (order.match(sql, i, QRegularExpression::NormalMatch, hier).hasMatch())
                order_by = i;
            else if (order_by >= 0 && limit.match(sql, i, QRegularExpression::NormalMatch, hier).hasMatch())
                return sql;
        }
    }
    return order_by < 0 ? sql : sql.left(order_by);
}

// The line break before the closing bracket keeps a "--" comment at the end of the SQL from
// swallowing it.
int Abfrage::zeilen_zaehlen() const
{
    // The order does not change the count and would cost a sort.
    Anweisung a(*verbindung, "SELECT COUNT(*) FROM (" + Ohne_Sortierung(ausgefuehrtes_sql()) + "\n)");
    binden(a, parameter);
    return a.schritt() ? int(a.ganzzahl(0)) : 0;
}

// Called from const getters, which can therefore run SQL and throw. The deferred read takes the
// SQL and parameters as they are at that moment, so they must not change between Open and the
// first access.
void Abfrage::bereit() const
{
    if (!geladen && aktiv)
        zeilen_lesen();
}

int Abfrage::RecordCount() const { return geladen ? zeilen.size() : gezaehlt; }

void Abfrage::Open()
{
    // New SQL or parameters need a Close first; on an open query this call does nothing.
    if (aktiv)
        return;
    emit ZeilenWerdenErsetzt();
    try {
        if (bei_bedarf) {
            zeilen.clear();
            locate_index.clear();
            nachlade_schluessel = -1;
            gezaehlt = zeilen_zaehlen();
            geladen = false;
        } else {
            zeilen_lesen();
        }
    } catch (const DbFehler& e) {
        // A lock, a full disk, a damaged file: the rows read before stay.
        // A fault of the statement itself leaves the query closed.
        Nach_Fehlschlag(!Bekannter_Fehlergrund(e.code()).isEmpty());
        throw;
    } catch (...) {
        Nach_Fehlschlag(false);
        throw;
    }
    // Until here the old rows stay in memory beside the new ones, in case the read fails.
    vorher.reset();
    aktiv = true;
    aktuell = RecordCount() == 0 ? -1 : 0;
    umgebung = 0;
    bof = true;
    eof = RecordCount() == 0;
    emit ZeilenErsetzt();
    melden();
}

void Abfrage::Open_bei_Bedarf()
{
    // The flag matters just while Open runs; afterwards bereit goes by geladen, so the rows stay
    // deferred although the old setting is back. A failure may restore the flag from vorher, hence
    // the reset on that path too.
    const bool alt = bei_bedarf;
    bei_bedarf = true;
    try {
        Open();
    } catch (...) {
        bei_bedarf = alt;
        throw;
    }
    bei_bedarf = alt;
}

void Abfrage::Nach_Fehlschlag(bool zurueck)
{
    if (!zurueck)
        vorher.reset();
    locate_index.clear();
    nachlade_schluessel = -1;
    // Rows read over another connect are not brought back. Number 0 marks a Close without a
    // connection and is tested before the pointer is used.
    if (!vorher || vorher->verbindung == 0 || vorher->verbindung != verbindung->Verbindungsnummer()) {
        vorher.reset();
        zeilen.clear();
        geladen = true;
        emit ZeilenErsetzt();
        return;
    }
    hervorholen();
    emit ZeilenErsetzt();
    melden();
}

// Needs a filled vorher. The query counts as open again with its former SQL, although the Open
// that led here throws. The field list and the narrow fields are not part of the saved state.
void Abfrage::hervorholen()
{
    Stand& s = *vorher;
    sql = std::move(s.sql);
    parameter = std::move(s.parameter);
    bei_bedarf = s.bei_bedarf;
    geladen = s.geladen;
    gezaehlt = s.gezaehlt;
    namen = std::move(s.namen);
    namen_index = std::move(s.namen_index);
    zeilen = std::move(s.zeilen);
    aktuell = s.aktuell;
    umgebung = s.umgebung;
    eof = s.eof;
    bof = s.bof;
    aktiv = true;
    vorher.reset();
}

void Abfrage::Close()
{
    // A second Close returns here and so keeps the state saved by the first.
    if (!aktiv)
        return;
    emit ZeilenWerdenErsetzt();
    // The SQL is saved as it stands now. Replace it after Close, not before, if a failed Open is
    // to bring back the text that produced these rows.
    vorher = Stand{sql, parameter, bei_bedarf, geladen, gezaehlt, namen, namen_index, std::move(zeilen),
                   aktuell, umgebung, eof, bof, verbindung ? verbindung->Verbindungsnummer() : 0};
    aktiv = false;
    // With nothing left to defer, RecordCount takes the size of the empty buffer instead of the
    // old count.
    geladen = true;
    zeilen.clear();
    locate_index.clear();
    aktuell = -1;
    umgebung = 0;
    bof = eof = true;
    emit ZeilenErsetzt();
    melden();
}

void Abfrage::Refresh()
{
    const int alt = aktuell;
    const int alte_umgebung = umgebung;
    Close();
    DisableControls();
    try {
        Open();
    } catch (...) {
        EnableControls();
        throw;
    }
    // The row is kept by number, not by key: from row 8, a refill with five rows leads to row 4.
    // Since position clears umgebung, the wish is put back if the number is unchanged.
    if (alt >= 0 && RecordCount() > 0) {
        position(qMin(alt, RecordCount() - 1));
        if (aktuell == alt)
            umgebung = alte_umgebung;
    }
    EnableControls();
}

void Abfrage::ExecSQL()
{
    // Each statement passed to the callback gets the values for its own parameter names. The
    // cached rows and the current row stay as they are.
    Anweisung::alle_ausfuehren(verbindung->handle(), sql.toUtf8(), [this](Anweisung& a) { binden(a, parameter); });
}

void Abfrage::melden()
{
    // Several changes during suppression shrink to one: three moves between DisableControls and
    // the last EnableControls send a single DataChange.
    if (unterdrueckt > 0) {
        verpasst = true;
        return;
    }
    emit DataChange();
}

void Abfrage::EnableControls()
{
    // The counter stops at 0, so a surplus EnableControls does not upset the next pair.
    if (unterdrueckt > 0)
        --unterdrueckt;
    if (unterdrueckt == 0 && verpasst) {
        verpasst = false;
        emit DataChange();
    }
}

// Checks no range and leaves bof and eof alone; both are up to the caller.
void Abfrage::position(int zeile)
{
    aktuell = zeile;
    umgebung = 0;
    melden();
}

void Abfrage::Umgebung_zeigen(int zeilen)
{
    umgebung = qMax(0, zeilen);
    // Reported although the row is the same, so that listeners learn of the new wish.
    melden();
}

void Abfrage::setRecNo(int zeile)
{
    if (RecordCount() == 0)
        return;
    zeile = qBound(0, zeile, RecordCount() - 1);
    bof = eof = false;
    if (zeile != aktuell)
        position(zeile);
}

void Abfrage::First()
{
    if (RecordCount() == 0)
        return;
    bof = true;
    eof = false;
    if (aktuell != 0)
        position(0);
}

void Abfrage::Last()
{
    if (RecordCount() == 0)
        return;
    eof = true;
    bof = false;
    if (aktuell != RecordCount() - 1)
        position(RecordCount() - 1);
}

void Abfrage::Next()
{
    bof = false;
    // On the last row the current row stays and just eof is set, so a loop that runs until Eof and
    // calls Next at its end handles the last row once.
    if (aktuell + 1 >= RecordCount()) {
        eof = true;
        return;
    }
    position(aktuell + 1);
}

void Abfrage::Prior()
{
    eof = false;
    if (aktuell <= 0) {
        bof = true;
        return;
    }
    position(aktuell - 1);
}

void Abfrage::MoveBy(int schritte)
{
    if (RecordCount() == 0)
        return;
    // With 10 rows and row 7 current, a step of 5 aims at 12, lands on row 9 and sets eof.
    const int ziel = aktuell + schritte;
    bof = ziel <= 0;
    eof = ziel >= RecordCount() - 1;
    const int z = qBound(0, ziel, RecordCount() - 1);
    if (z != aktuell)
        position(z);
}

int Abfrage::index_von(const QString& feld) const { return namen_index.value(feld.toLower(), -1); }

bool Abfrage::ist_schmal_nachladbar(const QString& feld) const
{
    return !schmal_tabelle.isEmpty() && (feldliste.isEmpty() || feldliste.contains(feld, Qt::CaseInsensitive))
           && index_von(schmal_schluessel) >= 0;
}

bool Abfrage::Locate(const QString& feld, const QVariant& wert, bool ohne_gross_klein, bool teilschluessel)
{
    bereit();
    // Finds loaded columns alone; a field that would be read by key gives false here.
    const int spalte = index_von(feld);
    if (spalte < 0 || RecordCount() == 0)
        return false;
    const QString gesucht = schluessel_text(wert);
    int treffer = -1;
    if (!ohne_gross_klein && !teilschluessel) {
        // Built at the first exact search in a field and kept until the rows are replaced, so
        // further searches in it need no scan.
        auto& index = locate_index[feld.toLower()];
        if (index.isEmpty()) {
            index.reserve(zeilen.size());
            // Runs backwards so that the first of equal values wins: for rows 2 and 5, the entry
            // for 5 is overwritten by 2.
            for (int i = zeilen.size() - 1; i >= 0; --i)
                index.insert(schluessel_text(zeilen.wert(i, spalte)), i);
        }
        treffer = index.value(gesucht, -1);
    } else {
        const Qt::CaseSensitivity cs = ohne_gross_klein ? Qt::CaseInsensitive : Qt::CaseSensitive;
        for (int i = 0; i < zeilen.size() && treffer < 0; ++i) {
            const QString s = schluessel_text(zeilen.wert(i, spalte));
            if (teilschluessel ? s.startsWith(gesucht, cs) : s.compare(gesucht, cs) == 0)
                treffer = i;
        }
    }
    if (treffer < 0)
        return false;
    bof = eof = false;
    if (treffer != aktuell)
        position(treffer);
    return true;
}

QVariant Abfrage::nachladen(int zeile, const QString& feld) const
{
    // The key has to be an integer, and Wert has made sure that its column is loaded.
    const qint64 schluessel = zeilen.wert(zeile, index_von(schmal_schluessel)).toLongLong();
    const qint64 stand = verbindung->Aenderungsstand();
    // The fields read so far belong to one key and one change state; another row or a changed
    // database drops them.
    if (schluessel != nachlade_schluessel || stand != nachlade_stand) {
        nachlade_zeile.clear();
        nachlade_schluessel = schluessel;
        nachlade_stand = stand;
    }
    // Only the field asked for is read, by key (a missing column reads as NULL).
    const QString name = feld.toLower();
    auto it = nachlade_zeile.constFind(name);
    if (it != nachlade_zeile.constEnd())
        return *it;
    QVariant wert;
    sqlite3* db = verbindung->handle();
    QString spalte = feld;
    // The field name is put in double quotes, so quotes within it are doubled. Table and key go in
    // unquoted and must be plain SQL names.
    spalte.replace('"', "\"\"");
    const QString text = QString("SELECT \"%1\" FROM %2 WHERE %3 = ?").arg(spalte, schmal_tabelle, schmal_schluessel);
    try {
        Anweisung a(db, text.toUtf8());
        a.binden(1, schluessel);
        if (a.schritt())
            wert = a.wert(0);
    } catch (const DbFehler&) {
        // A field the table does not have reads as NULL, as in the full
        // rows; the grids read cells here, where nothing may throw.
    }
    // A failed read is remembered as NULL as well, so it is not repeated while key and change
    // state stay the same.
    nachlade_zeile.insert(name, wert);
    return wert;
}

QVariant Abfrage::Wert(int zeile, const QString& feld) const
{
    bereit();
    // An empty query has row -1, so FieldByName gives an invalid QVariant, which AsInteger turns
    // into 0.
    if (zeile < 0 || zeile >= zeilen.size())
        return QVariant();
    const int spalte = index_von(feld);
    if (spalte >= 0)
        return zeilen.wert(zeile, spalte);
    if (ist_schmal_nachladbar(feld))
        return nachladen(zeile, feld);
    return QVariant();
}

QVariant Abfrage::FieldByName(const QString& feld) const { return Wert(aktuell, feld); }

void Zeilenspeicher::clear()
{
    daten.clear();
    anfang.clear();
}

void Zeilenspeicher::zuschneiden()
{
    // With 100,000 bytes in use the limit is 265,536, so a capacity of 1,000,000 is given back;
    // with 500,000 in use it is kept. The fixed part spares small buffers.
    const auto zu_gross = [](const auto& v) { return v.capacity() > 2 * v.size() + 65536; };
    if (zu_gross(daten))
        daten.shrink_to_fit();
    if (zu_gross(anfang))
        anfang.shrink_to_fit();
}

void Zeilenspeicher::ganzzahl(qint64 w)
{
    daten.push_back(Z_GANZ);
    const char* b = reinterpret_cast<const char*>(&w);
    daten.insert(daten.end(), b, b + sizeof w);
}

void Zeilenspeicher::gleitzahl(double w)
{
    daten.push_back(Z_GLEIT);
    const char* b = reinterpret_cast<const char*>(&w);
    daten.insert(daten.end(), b, b + sizeof w);
}

void Zeilenspeicher::text(const char* t, int laenge)
{
    // Has to come before t[0] is read. The empty text gets its own tag and so stays distinct from
    // NULL.
    if (laenge == 0) {
        daten.push_back(Z_LEER);
        return;
    }
    if (laenge == 1 && t[0] == '0') {
        daten.push_back(Z_NULLTEXT);
        return;
    }
    daten.push_back(Z_TEXT);
    // Length as a base-128 number, then the UTF-8 bytes.
    quint32 n = quint32(laenge);
    // Lowest seven bits first, with the high bit set while more follow: 300 is stored as 0xAC
    // 0x02.
    while (n >= 0x80) {
        daten.push_back(char((n & 0x7F) | 0x80));
        n >>= 7;
    }
    daten.push_back(char(n));
    daten.insert(daten.end(), t, t + laenge);
}

namespace {

// Length of a text cell's length field and its value.
quint32 laenge_lesen(const char*& p)
{
    // Reverses the loop in text: 0xAC gives 44, 0x02 adds 2 * 128, together 300. Afterwards p is
    // at the first byte of the text.
    quint32 n = 0;
    int schieben = 0;
    while (true) {
        const auto b = quint8(*p++);
        n |= quint32(b & 0x7F) << schieben;
        if (!(b & 0x80))
            return n;
        schieben += 7;
    }
}

} // namespace

const char* Zeilenspeicher::zelle(int zeile, int spalte) const
{
    // Cells differ in width, so those to the left are skipped one by one. Row and column are not
    // checked here and must exist.
    const char* p = daten.data() + anfang[size_t(zeile)];
    for (int i = 0; i < spalte; ++i) {
        switch (*p++) {
        case Z_GANZ:
        case Z_GLEIT:
            p += 8;
            break;
        case Z_TEXT: {
            const quint32 n = laenge_lesen(p);
            p += n;
            break;
        }
        // Tags without a value have nothing to skip. A new tag with bytes after it needs a case
        // here and in wert.
        default:
            break;
        }
    }
    return p;
}

QVariant Zeilenspeicher::wert(int zeile, int spalte) const
{
    static const QVariant leer = QVariant(QString(""));
    static const QVariant null_text = QVariant(QString("0"));
    const char* p = zelle(zeile, spalte);
    switch (*p++) {
    case Z_GANZ: {
        qint64 w;
        // The number can start at any offset in the buffer, so it is copied out and not read
        // through a cast pointer.
        memcpy(&w, p, sizeof w);
        return QVariant(w);
    }
    case Z_GLEIT: {
        double w;
        memcpy(&w, p, sizeof w);
        return QVariant(w);
    }
    case Z_TEXT: {
        const quint32 n = laenge_lesen(p);
        return QVariant(QString::fromUtf8(p, qsizetype(n)));
    }
    case Z_LEER:
        return leer;
    case Z_NULLTEXT:
        return null_text;
    default:
        return QVariant();
    }
}
