/*
 * Holds the SQL that changes keywords, categories, keyword groups and the links between keywords
 * and texts. Small helpers bind values by position and run one statement; writes that belong
 * together share a transaction, so no half-done change is committed. New names and groups are
 * inserted first and duplicates deleted afterwards, keeping the lowest id. Keyword 1 and category
 * 1 serve as defaults: the link to keyword 1 gives way to a real keyword, and texts of a removed
 * category move to category 1. Operations on many texts take their ids from a temporary table
 * filled beforehand.
 */
#include "texts/daten/Schlagwort_Anweisungen.h"

#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "platform/Abfrage.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"
#include "platform/Verbindung.h"

namespace {

// The ids of one operation; apart from the title list's table, which QText keeps using.
const QString Texte_Tabelle = QStringLiteral("tSchlagwort_Texte");

// Answers the first column of the first row, or 0 when no row comes; the lookups by name rely on
// this, as their 0 means no such row.
qint64 zahl(Verbindung& v, const QString& sql, const QList<QVariant>& werte)
{
    Anweisung a(v, sql);
    for (int i = 0; i < werte.size(); ++i)
        a.binden(i + 1, werte[i]);
    return a.schritt() ? a.ganzzahl(0) : 0;
}

int ausfuehren(Verbindung& v, const QString& sql, const QList<QVariant>& werte = {})
{
    Anweisung a(v, sql);
    for (int i = 0; i < werte.size(); ++i)
        a.binden(i + 1, werte[i]);
    a.ausfuehren();
    return sqlite3_changes(v.handle());
}

// The id in ausser keeps a row being renamed from clashing with itself; among several hits the
// lowest rID is answered.
qint64 mit_namen(Verbindung& v, const QString& tabelle, const QString& spalte, const QString& name, qint64 ausser)
{
    return zahl(v, "SELECT rID FROM " + tabelle + " WHERE " + spalte + " = ? AND rID <> ? ORDER BY rID LIMIT 1",
                {name, ausser});
}

// Answers the id of another row holding the name, having changed nothing, or 0 after the update.
// The 0 does not prove that the row existed: an unknown id updates nothing and gives 0 too.
qint64 umbenennen(Verbindung& v, const QString& tabelle, const QString& spalte, qint64 id, const QString& name)
{
    Transaktion t(v);
    // A second row of the same name would fall to the next duplicate removal.
    const qint64 andere = mit_namen(v, tabelle, spalte, name, id);
    if (andere != 0)
        return andere;
    ausfuehren(v, "UPDATE " + tabelle + " SET " + spalte + " = ? WHERE rID = ?", {name, id});
    t.commit();
    return 0;
}

bool schlagwort_existiert(Verbindung& v, qint64 id)
{
    return zahl(v, "SELECT COUNT(*) FROM tSchlagw WHERE rID = ?", {id}) > 0;
}

} // namespace

QList<qint64> Zeilen_IDs(const Abfrage& q)
{
    QList<qint64> ids;
    ids.reserve(q.RecordCount());
    for (int i = 0; i < q.RecordCount(); ++i)
        ids << q.Wert(i, Textspalte::rID).toLongLong();
    return ids;
}

// Keeps the lowest rID of each name: rows 4 and 9 with the same name leave row 4.
const QString SQL_Schlagworte_entdoppeln =
    "  Delete from tSchlagw Where rID  NOT IN ( Select Min(rID)  from tSchlagw" + SQL_Group_by + "rSchlagw  ) ";
const QString SQL_Rubriken_entdoppeln =
    " Delete from tRubrik Where rID  NOT IN ( Select Min(rID)  from tRubrik" + SQL_Group_by + "rRubrik  ) ";
// Here a duplicate is a repeated pair: text 7 may have many keywords, but each of them once.
const QString SQL_Verknuepfungen_entdoppeln =
    "  Delete from tC Where rID  NOT IN ( Select Min(rID)  from tC" + SQL_Group_by + "rFKText , rFKSchlagw   ) ";
const QString SQL_Gruppen_entdoppeln =
    "  Delete from tE Where rEID  NOT IN ( Select Min(rEID)  from tE" + SQL_Group_by + "rEFKSW1 , rEFKSW2   ) ";

qint64 Schlagwort_mit_Namen(Verbindung& v, const QString& name, qint64 ausser_id)
{
    return mit_namen(v, "tSchlagw", "rSchlagw", name, ausser_id);
}

qint64 Rubrik_mit_Namen(Verbindung& v, const QString& name, qint64 ausser_id)
{
    return mit_namen(v, "tRubrik", "rRubrik", name, ausser_id);
}

qint64 Schlagwort_umbenennen(Verbindung& v, qint64 schlagwort_id, const QString& name)
{
    return umbenennen(v, "tSchlagw", "rSchlagw", schlagwort_id, name);
}

qint64 Rubrik_umbenennen(Verbindung& v, qint64 rubrik_id, const QString& name)
{
    return umbenennen(v, "tRubrik", "rRubrik", rubrik_id, name);
}

// EXISTS keeps the answer at 0 or 1 even where the table holds the link twice.
int Verknuepfung_zaehlen(Verbindung& v, qint64 text_id, qint64 schlagwort_id)
{
    return zahl(v, "SELECT EXISTS (SELECT 1 FROM tC WHERE rFKText = ? AND rFKSchlagw = ?)", {text_id, schlagwort_id})
               ? 1
               : 0;
}

// An existing name needs no check beforehand: with old id 4 and new id 12 the duplicate removal
// deletes 12, and links to 4 stay valid.
void Schlagwort_einfuegen(Verbindung& v, const QString& name)
{
    Transaktion t(v);
    ausfuehren(v, "INSERT INTO tSchlagw (\"rSchlagw\") VALUES ( ? )", {name});
    ausfuehren(v, SQL_Schlagworte_entdoppeln);
    t.commit();
}

void Rubrik_einfuegen(Verbindung& v, const QString& name)
{
    Transaktion t(v);
    ausfuehren(v, "INSERT INTO tRubrik (\"rRubrik\") VALUES ( ? )", {name});
    ausfuehren(v, SQL_Rubriken_entdoppeln);
    t.commit();
}

void Gruppe_einfuegen(Verbindung& v, qint64 gruppe_id, qint64 mitglied_id)
{
    Transaktion t(v);
    ausfuehren(v, "INSERT INTO tE ( \"rEFKSW1\" , \"rEFKSW2\" ) VALUES ( ? , ? )", {gruppe_id, mitglied_id});
    ausfuehren(v, SQL_Gruppen_entdoppeln);
    t.commit();
}

bool Verknuepfung_anlegen(Verbindung& v, qint64 text_id, qint64 schlagwort_id)
{
    Transaktion t(v);
    const bool neu = Verknuepfung_zaehlen(v, text_id, schlagwort_id) == 0;
    if (neu)
        ausfuehren(v, SQL_Insert_tC + " VALUES ( ? , ? )", {text_id, schlagwort_id});
    // Runs even when the link existed before. For keyword 1 itself it would delete the very link
    // just made.
    if (schlagwort_id != 1)
        ausfuehren(v, "DELETE FROM tC WHERE rFKText = ? AND rFKSchlagw = 1", {text_id});
    ausfuehren(v, SQL_Verknuepfungen_entdoppeln);
    t.commit();
    return neu;
}

// Keeps the rule that a text has either the default link or other links: with none it gets link 1,
// with both it loses link 1, otherwise it stays as it is. True means that something changed.
bool Default_Verknuepfung_abgleichen(Verbindung& v, qint64 text_id)
{
    const bool mit_default = zahl(v, "SELECT EXISTS (SELECT 1 FROM tC WHERE rFKText = ? AND rFKSchlagw = 1)", {text_id});
    const bool mit_anderen = zahl(v, "SELECT EXISTS (SELECT 1 FROM tC WHERE rFKText = ? AND rFKSchlagw <> 1)", {text_id});
    if (!mit_default && !mit_anderen) {
        ausfuehren(v, SQL_Insert_tC + " VALUES ( ? , 1 )", {text_id});
        return true;
    }
    if (mit_default && mit_anderen) {
        ausfuehren(v, "DELETE FROM tC WHERE rFKText = ? AND rFKSchlagw = 1", {text_id});
        return true;
    }
    return false;
}

// Answers how many links were added: for texts 3, 4 and 5, where 4 has the keyword already and 5
// does not exist, that is 1.
int Schlagwort_an_Texte(Verbindung& v, qint64 schlagwort_id, const QList<qint64>& text_ids)
{
    v.ID_Tabelle_fuellen(Texte_Tabelle, text_ids);
    const QString ids = "(SELECT id FROM temp." + Texte_Tabelle + ")";
    Transaktion t(v);
    // Only texts that exist and lack the link get one, so no duplicate arises.
    const int neu =
        ausfuehren(v,
                   SQL_Insert_tC + " SELECT tText.rID, ?1 FROM tText WHERE tText.rID IN " + ids
                       + " AND NOT EXISTS (SELECT 1 FROM tC WHERE tC.rFKText = tText.rID AND tC.rFKSchlagw = ?1)",
                   {schlagwort_id});
    // Also takes the default link from listed texts that had the keyword before.
    if (schlagwort_id != 1)
        ausfuehren(v, "DELETE FROM tC WHERE rFKSchlagw = 1 AND rFKText IN " + ids);
    // The duplicate removal over the one keyword whose links changed.
    ausfuehren(v,
               "DELETE FROM tC WHERE rFKSchlagw = ?1 AND rID NOT IN (SELECT Min(rID) FROM tC WHERE rFKSchlagw = ?1"
                   + SQL_Group_by + "rFKText)",
               {schlagwort_id});
    t.commit();
    return neu;
}

// A text that loses its last keyword here is left without a link; Default_Verknuepfung_abgleichen
// is what gives such a text keyword 1.
int Schlagwort_von_Texten_loesen(Verbindung& v, qint64 schlagwort_id, const QList<qint64>& text_ids)
{
    v.ID_Tabelle_fuellen(Texte_Tabelle, text_ids);
    Transaktion t(v);
    const int weg =
        ausfuehren(v, "DELETE FROM tC WHERE rFKSchlagw = ? AND rFKText IN (SELECT id FROM temp." + Texte_Tabelle + ")",
                   {schlagwort_id});
    t.commit();
    return weg;
}

void Schlagwort_entfernen(Verbindung& v, qint64 schlagwort_id)
{
    ausfuehren(v, "DELETE from \"tSchlagw\" WHERE \"rID\" = ?", {schlagwort_id});
}

void Rubrik_an_Texte(Verbindung& v, qint64 rubrik_id, const QList<qint64>& text_ids)
{
    v.ID_Tabelle_fuellen(Texte_Tabelle, text_ids);
    Transaktion t(v);
    // SQLite ignores case in column names, so RFKRubrik and rId are the columns spelled rFKRubrik
    // and rID elsewhere.
    ausfuehren(v, "UPDATE tText SET RFKRubrik = ? WHERE rId in (SELECT id FROM temp." + Texte_Tabelle + ")",
               {rubrik_id});
    t.commit();
}

void Rubrik_entfernen(Verbindung& v, qint64 rubrik_id)
{
    Transaktion t(v);
    // The texts move before the category row goes, so none of them is left pointing at a removed
    // category.
    ausfuehren(v, "UPDATE tText SET rFKRubrik = \"1\" Where tText.rFKRubrik= ?", {rubrik_id});
    ausfuehren(v, "DELETE from \"tRubrik\" WHERE \"rID\" = ?", {rubrik_id});
    t.commit();
}

// Only reads; Erledigt here means that nothing stands against the merge. The order decides the
// answer: 1 with 1 gives Defaulteintrag, and 12 with 12 gives Fehlt when 12 does not exist,
// otherwise Gleiche_ID.
Zusammenfuehrung Zusammenfuehrung_pruefen(Verbindung& v, qint64 verschwindet, qint64 bleibt)
{
    if (verschwindet == 1 || bleibt == 1)
        return Zusammenfuehrung::Defaulteintrag;
    if (!schlagwort_existiert(v, verschwindet) || !schlagwort_existiert(v, bleibt))
        return Zusammenfuehrung::Fehlt;
    if (verschwindet == bleibt)
        return Zusammenfuehrung::Gleiche_ID;
    return Zusammenfuehrung::Erledigt;
}

Zusammenfuehrung Schlagworte_zusammenfuehren(Verbindung& v, qint64 verschwindet, qint64 bleibt)
{
    Transaktion t(v);
    const Zusammenfuehrung pruefung = Zusammenfuehrung_pruefen(v, verschwindet, bleibt);
    if (pruefung != Zusammenfuehrung::Erledigt)
        return pruefung;
    // Merging 5 into 8 turns the links of text 7 to 5 and to 8 into two links to 8, which is why
    // the duplicate removal follows at once.
    ausfuehren(v, "UPDATE tC SET rFKSchlagw = ?1 WHERE rFKSchlagw= ?2", {bleibt, verschwindet});
    ausfuehren(v, SQL_Verknuepfungen_entdoppeln);
    ausfuehren(v, "UPDATE tE SET rEFKSW2 = ?1 WHERE rEFKSW2= ?2", {bleibt, verschwindet});
    ausfuehren(v, SQL_Gruppen_entdoppeln);
    // Comes last, when the text links already point to the keyword that stays.
    ausfuehren(v, "DELETE FROM `tSchlagw` WHERE  tSchlagw.rID= ?", {verschwindet});
    t.commit();
    return Zusammenfuehrung::Erledigt;
}
