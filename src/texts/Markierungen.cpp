#include "texts/Markierungen.h"

#include "lists/FGrd.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/Listenmodus.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Uhr.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Textfenster_Nachbarn.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The ids Spalte_setzen changes; apart from the title list's, which its
// query keeps using.
const QString Spalte_Tabelle = QStringLiteral("tSpalte_ID");

} // namespace

void Spalte_setzen(const QString& spalte, const QString& wert, const QString& id_liste, int nur_Auswahl,
                   int ohne_Reset, int neu_abfragen)
{
    TForm_DB_Init* db = Form_DB_Init;
    const QString cur = db->QText->AsString("rID");
    if (nur_Auswahl == 1) {
        Alle_Texte_laden_ID();
        if (db->QText->RecordCount() >= Anzahl_Texte_gesamt) {
            ShowMessage(Meldung_alle_angezeigt);
            return;
        }
    }
    if (ohne_Reset == 0)
        db->ZConn1->ExecuteDirect("UPDATE tText SET " + spalte + " = 0 ");

    // The ids go through a temporary table, never into the SQL text.
    Abfrage q(db->ZConn1, "Spalte_setzen");
    if (id_liste == "alles") {
        q.setSQL("UPDATE tText SET " + spalte + " = :Wert ");
    } else {
        db->ZConn1->ID_Tabelle_fuellen(Spalte_Tabelle, ID_Liste_lesen(id_liste));
        q.setSQL("UPDATE tText SET " + spalte + " = :Wert  WHERE tText.rId IN (SELECT id FROM temp." + Spalte_Tabelle
                 + ")");
    }
    q.ParamByName("Wert", wert);
    q.ExecSQL();

    if (neu_abfragen == 1) {
        db->QText->Close();
        db->QText->setSQL("SELECT * FROM tText WHERE " + spalte + " = :Wert  ORDER BY UPPER(RTitel)");
        db->QText->ParamByName("Wert", wert);
        db->QText->Open();
    }
    if (spalte == "X3" && wert == "9")
        Warnzeile("Ihr(e) aktuell aufgerufener/n Text(e) ist/sind den \"gemerkten Texten\" hinzugefügt", 0);

    db->QText->Refresh();
    Leere_Auswahl_abfangen();
    Text_finden_ID(cur, 0);
}

int Recall_Stufe(const QString& t2, const QString& heute_yyyymmdd)
{
    if (t2.size() < 6)
        return 0;
    return heute_yyyymmdd < t2 ? 1 : 2;
}

QString Recall_Datum_aus(const QString& t2) { return t2.mid(6, 2) + "." + t2.mid(4, 2) + "." + t2.left(4); }

QString Recall_Datum() { return Recall_Datum_aus(Form_DB_Init->QText->AsString("T2")); }

int Recall_Status()
{
    const QString t2 = Form_DB_Init->QText->AsString("T2");
    const int stufe = Recall_Stufe(t2, Datum_formatieren("yyyymmdd", uhr().jetzt()));
    QLineEdit* feld = F_Text->Ed_Recall;
    if (stufe == 0) {
        feld->setText("  kein Recall");
        Hintergrund_setzen(feld, Farbe_Tuerkis);
    } else {
        feld->setText(Recall_Datum_aus(t2));
        Hintergrund_setzen(feld, stufe == 1 ? Farbe_Hellgruen : Farbe_Rot);
    }
    return stufe;
}

void Recall_Farben()
{
    Schriftfarbe_setzen(F_Text->NEditTitel, Farbe_Titel_Schrift);
    for (QWidget* w : {static_cast<QWidget*>(F_Text->NEditTitel), static_cast<QWidget*>(F_Text->NMemoText),
                       static_cast<QWidget*>(F_Text->NMemoHinweis)})
        Hintergrund_setzen(w, Farbe_Textfelder);
    for (QWidget* e : {FGrd->Ed_SuchSchlagw, FGrd->EditSuchTitel, FGrd->Ed_SuchRubrik})
        Hintergrund_setzen(e, Farbe_Suchfeld);
}
