#include "datastore/Datenbank_Pruefung.h"

#include "datastore/Datenbank_Fehlergrund.h"
#include "datastore/Textzeile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <optional>
#include <sqlite3.h>

namespace {

// The tables and columns that files of every version have; the columns added
// since are made by the open's upgrade.
const struct {
    const char* tabelle;
    QStringList spalten;
} Pflicht[] = {
    {"tText",
     {Textspalte::rID, Textspalte::rTitel, Textspalte::rText, Textspalte::rHinweis, Textspalte::rFKRubrik,
      Textspalte::rDatumerstellt, Textspalte::rDatumgeaendert}},
    {"tSchlagw", {"rID", "rSchlagw"}},
    {"tRubrik", {"rID", "rRubrik"}},
    {"tC", {"rID", "rFKText", "rFKSchlagw"}},
    {"tE", {"rEID", "rEFKSW1", "rEFKSW2"}},
};

struct Lesen {
    sqlite3* db = nullptr;
    ~Lesen() { sqlite3_close_v2(db); }
    int oeffnen(const QByteArray& name, int flags)
    {
        const int rc = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
        if (db)
            sqlite3_extended_result_codes(db, 1);
        return rc;
    }
    QString fehler() const { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }
};

// The column names of the table (none when it is missing); rc receives
// SQLite's result code.
QStringList Spalten(sqlite3* db, const char* tabelle, int& rc)
{
    QStringList namen;
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info(?)", -1, &st, nullptr);
    if (rc != SQLITE_OK)
        return namen;
    sqlite3_bind_text(st, 1, tabelle, -1, SQLITE_STATIC);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        namen << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    return namen;
}

[[noreturn]] void ablehnen(const QString& pfad, const QString& fehlertext)
{
    throw Datenbank_abgelehnt(Datenbank_Fehlergrund(pfad, fehlertext));
}

// A journal that a writer killed midway left beside the file: SQLite would
// roll the file back with it at the first read.
bool Heisses_Journal(const QString& pfad)
{
    QFile journal(pfad + "-journal");
    if (!journal.open(QIODevice::ReadOnly))
        return false;
    static const QByteArray Kennung("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);
    return journal.read(Kennung.size()) == Kennung;
}

} // namespace

void Datenbankdatei_pruefen(const QString& pfad)
{
    if (!QFileInfo(pfad).isFile())
        ablehnen(pfad, QString());
    // SQLite would make files beside one in WAL mode.
    if (Im_WAL_Modus(pfad))
        ablehnen(pfad, QString());
    // Read as it stands, changing nothing and making nothing beside it. A file
    // with a hot journal is read from a copy rolled back with a copy of the
    // journal, so a file of another program keeps both untouched.
    Lesen l;
    std::optional<QTemporaryDir> kopien;
    if (Heisses_Journal(pfad))
        kopien.emplace();
    const QString kopie = kopien ? kopien->filePath("pruefung") : QString();
    if (kopien && kopien->isValid() && QFile::copy(pfad, kopie) && QFile::copy(pfad + "-journal", kopie + "-journal")) {
        if (l.oeffnen(QFile::encodeName(kopie), SQLITE_OPEN_READWRITE) != SQLITE_OK)
            ablehnen(pfad, l.fehler());
    } else if (l.oeffnen(QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()).toEncoded() + "?immutable=1",
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
               != SQLITE_OK) {
        ablehnen(pfad, l.fehler());
    }
    // Every table first: a file that lacks one is another program's, one
    // that has all but lacks a column is damaged or of an unknown version.
    QList<QStringList> spalten;
    for (const auto& p : Pflicht) {
        int rc = SQLITE_OK;
        spalten << Spalten(l.db, p.tabelle, rc);
        if (rc != SQLITE_OK)
            ablehnen(pfad, l.fehler());
        if (spalten.last().isEmpty())
            ablehnen(pfad, QStringLiteral("no such table: ") + p.tabelle);
    }
    for (int i = 0; i < spalten.size(); ++i)
        for (const QString& spalte : Pflicht[i].spalten)
            if (!spalten[i].contains(spalte, Qt::CaseInsensitive))
                ablehnen(pfad, QStringLiteral("no such column: ") + Pflicht[i].tabelle + "." + spalte);
}
