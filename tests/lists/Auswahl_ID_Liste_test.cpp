// A large selection re-queried through the id table lists the same rows in
// the same order as the id list written into the SQL did.
#include "Listen_Fixture.h"

#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Anweisung.h"
#include "platform/Transaktion.h"

namespace {

class AuswahlTest : public ListenTest {
protected:
    void SetUp() override
    {
        ListenTest::SetUp();
        const QString pfad = ordner.datei("viele.reza");
        Schema_anlegen(pfad);
        {
            Verbindung v("fixture");
            v.setDatabase(pfad);
            v.Connect();
            Transaktion t(v);
            Anweisung a(v, "INSERT INTO tText (rTitel, rText, rFKRubrik, rDatumgeaendert, rDatumerstellt, T3, Z1, X1) "
                           "VALUES (?, 'x', 1, ?, ?, ?, ?, ?)");
            // Repeating titles and dates, so that the order of equal keys counts as well.
            for (int i = 0; i < 3000; ++i) {
                a.binden(1, QString("Titel %1").arg(i % 97));
                a.binden(2, QString("2024  %1  01  10:00:00").arg(i % 12 + 1, 2, 10, QChar('0')));
                a.binden(3, QString("2020  01  %1  10:00:00").arg(i % 28 + 1, 2, 10, QChar('0')));
                a.binden(4, QString(i % 5 == 0 ? "2025%1" : "0").arg(i % 7));
                a.binden(5, qint64(i % 4));
                a.binden(6, QString("2025%1").arg(i % 9));
                a.ausfuehren();
                a.zuruecksetzen();
            }
            t.commit();
        }
        Datenbank_oeffnen(pfad);
    }

    static QList<qint64> ids(const Abfrage& q)
    {
        QList<qint64> aus;
        for (int i = 0; i < q.RecordCount(); ++i)
            aus << q.Wert(i, "rID").toLongLong();
        return aus;
    }
};

} // namespace

TEST_F(AuswahlTest, ManyIdsGiveTheRowsOfTheIdListInTheModesOrder)
{
    Abfrage* q = Form_DB_Init->QText;
    for (Listenmodus modus :
         {Sort_Alphabet, Sort_Aenderung, Sort_Erstellung, Sort_Wichtig, Sort_Haeufigkeit, Sort_Historie}) {
        SCOPED_TRACE(modus);
        // A selection of every third text, in an order of its own.
        q->Close();
        q->setSQL("SELECT * FROM tText WHERE rID % 3 = 0 ORDER BY rID DESC");
        q->Open();
        ASSERT_EQ(q->RecordCount(), 1000);
        ASSERT_TRUE(q->Locate("rID", 1500));
        const QString liste = Auswahl_ID_Liste();

        // The rows as the list written into the SQL gives them.
        Abfrage vorher(Form_DB_Init->ZConn1, "vorher");
        vorher.setSQL("SELECT * FROM tText \n Where tText.rId in ( " + liste + " ) \n"
                      + Sortierung_SQL(modus).replace("WHERE ", "AND "));
        vorher.Open();

        EXPECT_EQ(Texte_neu_abfragen(modus, 1500, liste), vorher.RecordCount());
        EXPECT_EQ(ids(*q), ids(vorher));
        EXPECT_FALSE(q->SQL().contains("1500")); // the ids are not in the text
        if (modus != Sort_Wichtig) {
            EXPECT_EQ(q->RecordCount(), 1000);
            EXPECT_EQ(q->AsInteger("rID"), 1500);
        }
    }
}

TEST_F(AuswahlTest, TheSelectionStaysListedAfterARefreshAndAnotherConnectionsFill)
{
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->setSQL("SELECT * FROM tText WHERE rID <= 10");
    q->Open();
    Texte_neu_abfragen(Sort_Aenderung, 0, Auswahl_ID_Liste());
    const QList<qint64> gelistet = ids(*q);
    ASSERT_EQ(gelistet.size(), 10);
    // Another operation fills its own id table on the same connection.
    Form_DB_Init->ZConn1->ID_Tabelle_fuellen("tAnderes", {1, 2});
    q->Refresh();
    EXPECT_EQ(ids(*q), gelistet);
}
