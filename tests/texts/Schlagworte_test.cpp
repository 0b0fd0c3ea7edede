// Keywords and their links: the default-keyword rule, the duplicate
// removal, deleting with its cascades, linking to and unlinking from all
// listed texts, and every refusal with its message.
#include "Schlagwort_Fixture.h"
#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "platform/Komponente.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_SW_verbinden.h"
#include "texts/Rubriken.h"
#include "texts/Schlagworte.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Adds a known starting state to the shared fixture, so that a change in the links comes from the
// operation under test. The snapshot taken before and after a step shows whether that step wrote
// anything.
class SchlagworteTest : public SchlagwortTest {
protected:
    // Every text carries a link, so a display adds none.
    void SetUp() override
    {
        // The base has to run first, because the insert below goes through the connection held by
        // Form_DB_Init.
        SchlagwortTest::SetUp();
        // Keyword 1 is the default keyword. Texts that already have a link are left out, so they
        // do not get the default beside a real keyword.
        einfuegen("INSERT INTO tC (rFKText, rFKSchlagw) SELECT rID, 1 FROM tText WHERE rID NOT IN (SELECT rFKText "
                  "FROM tC)");
    }
    // Everything the operations may change, without row ids of links.
    QString bestand()
    {
        // Five parts joined by '|': keywords, categories, links, group rows and the category of
        // each text. In SQL, joining with NULL makes the whole string NULL, and group_concat gives
        // NULL for an empty table. The group table may be empty here, so its part is wrapped in
        // IFNULL. The links are sorted as pairs, so a link deleted and inserted again under a new
        // row id does not count as a change.
        return wert("SELECT (SELECT group_concat(rID || rSchlagw, ',') FROM tSchlagw) || '|' || (SELECT "
                    "group_concat(rID || rRubrik, ',') FROM tRubrik) || '|' || (SELECT group_concat(p, ',') FROM "
                    "(SELECT rFKText || '-' || rFKSchlagw AS p FROM tC ORDER BY p)) || '|' || IFNULL((SELECT "
                    "group_concat(rEFKSW1 || '>' || rEFKSW2, ',') FROM tE), '') || '|' || (SELECT "
                    "group_concat(rFKRubrik, ',') FROM tText)");
    }
    // The title list restricted to the texts 2 to 4.
    void drei_texte_listen()
    {
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL("SELECT * FROM tText WHERE rID > 1 ORDER BY rTitel");
        q->Open();
        // The list is put back on the current text, which must therefore be one of the texts 2 to
        // 4. A failed ASSERT leaves just this helper, and the calling test carries on.
        ASSERT_TRUE(q->Locate("rID", Aktuelle_Text_ID));
    }
};

} // namespace

TEST_F(SchlagworteTest, LinkingAnotherKeywordRemovesTheDefaultAndUnlinkingTheLastBringsItBack)
{
    const QString apfel = schlagwort("Apfel");
    Schlagworte_laden();
    // The start is the default link alone, given by SetUp. Without this check the next step would
    // not prove that a real keyword replaces it.
    ASSERT_EQ(links("2"), "1");

    Schlagwort_zuordnen(apfel, "Apfel", "2", "Alpha", SW_Herkunft::Schlagwortliste, Rueckfrage::Ohne,
                        Textschlagworte::Neu_zeigen);
    EXPECT_EQ(links("2"), apfel);
    EXPECT_EQ(Form_DB_Init->QSchlagok->RecordCount(), 1);
    EXPECT_TRUE(Komponente<QPlainTextEdit>(liste, "Mm_SW_fehlt")->isHidden());

    // Linking it again with the question: one link stays, and the notice.
    dialoge.antworten = {true};
    Schlagwort_zuordnen(apfel, "Apfel", "2", "Alpha", SW_Herkunft::Schlagwortliste, Rueckfrage::Mit,
                        Textschlagworte::Neu_zeigen);
    EXPECT_EQ(links("2"), apfel);
    // The list holds exactly one message, which also shows that the first linking, done without a
    // question, was silent.
    EXPECT_EQ(dialoge.meldungen(), QStringList{"Diese Schlagwortverknüpfung gibt es schon!"});

    dialoge.antworten = {true};
    Schlagwort_vom_Text_loesen(apfel, "Apfel");
    // Apfel was the last link, so the text falls back to keyword 1 and the field for a missing
    // keyword is shown again.
    EXPECT_EQ(links("2"), "1");
    EXPECT_FALSE(Komponente<QPlainTextEdit>(liste, "Mm_SW_fehlt")->isHidden());

    // The default keyword may go while another keyword stays.
    verknuepfen("2", apfel);
    // The link above was written straight to the table. The text's keyword list has to be read
    // again before the default is unlinked, since the rule depends on whether another keyword is
    // there.
    Schlagworte_des_Textes("2");
    dialoge.antworten = {true};
    Schlagwort_vom_Text_loesen("1", "#kein Schlagwort zugeordnet!");
    EXPECT_EQ(links("2"), apfel);
}

TEST_F(SchlagworteTest, DuplicateRemovalKeepsTheLowestIdAndComparesCaseSensitively)
{
    // Keywords and categories follow the same rules, so one sequence runs for both, with table,
    // column and entry function taken from the row.
    const struct {
        const char* tabelle;
        const char* spalte;
        std::function<void(const QString&)> neu;
    } faelle[] = {{"tSchlagw", "rSchlagw", Schlagwort_neu}, {"tRubrik", "rRubrik", Rubrik_neu}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tabelle);
        // Gives "id:name" pairs in ascending id order for the two spellings. Both place markers
        // are filled by a single arg call, and %1 is used twice.
        const QString zeilen = QString("SELECT group_concat(rID || ':' || %1, ',') FROM (SELECT * FROM %2 WHERE %1 "
                                       "IN ('abc', 'ABC') ORDER BY rID)")
                                   .arg(f.spalte, f.tabelle);
        // One yes for each of the three entries below.
        dialoge.antworten = {true, true, true};
        // The query matches the bare name, so the entry is found just when the surrounding blanks
        // were cut off before storing.
        f.neu(" abc ");
        const QString erste = wert(zeilen);
        f.neu("abc");
        // The second entry leaves the id as well as the name unchanged: the older row survives, so
        // texts pointing at it keep their reference.
        EXPECT_EQ(wert(zeilen), erste);
        f.neu("ABC");
        // If the first row were 5, "5:abc" would grow to something like "5:abc,6:ABC". The old
        // pair stays in front and the other spelling counts as a new entry.
        EXPECT_TRUE(wert(zeilen).startsWith(erste + ",")) << wert(zeilen).toStdString();
        EXPECT_TRUE(wert(zeilen).endsWith(":ABC"));
    }

    // Links: of two equal pairs the older row stays.
    const QString apfel = schlagwort("Apfel");
    verknuepfen("3", apfel);
    // This must be read before the next insert on the connection, which would replace the value
    // with the id of the duplicate.
    const QString aelter = wert_von("SELECT last_insert_rowid()");
    verknuepfen("3", apfel);
    Schlagworte_laden();
    // Another keyword is linked here, yet the doubled Apfel pair has to shrink to one row. The
    // removal therefore reaches beyond the pair being linked.
    Schlagwort_zuordnen("2", "MeinSchlagwort", "3", "Beta", SW_Herkunft::Schlagwortliste, Rueckfrage::Ohne,
                        Textschlagworte::Lassen);
    // Both ids, separated by a comma, would appear here if the duplicate had stayed.
    EXPECT_EQ(wert("SELECT group_concat(rID) FROM tC WHERE rFKText = 3 AND rFKSchlagw = " + apfel), aelter);
}

TEST_F(SchlagworteTest, DeletingAKeywordTakesItsLinksAndGroupRowsAndTheShownTextGetsTheDefault)
{
    const QString apfel = schlagwort("Apfel"), birne = schlagwort("Birne");
    // Takes away the links of texts 2 and 3, so that Apfel becomes the one keyword of each and its
    // deletion leaves them with none.
    einfuegen("DELETE FROM tC WHERE rFKText IN (2, 3)");
    verknuepfen("2", apfel);
    verknuepfen("3", apfel);
    // Apfel is once the head and once the member, so the deletion has to clear both columns of the
    // group table.
    gruppe(apfel, birne);
    gruppe(birne, apfel);
    Schlagworte_laden();
    Schlagworte_des_Textes("2");
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Apfel");

    dialoge.antworten = {true};
    Schlagwort_loeschen(apfel, "Apfel");
    EXPECT_EQ(dialoge.fragen().value(0),
              "Soll dieses angewählte Schlagwort:\n\"Apfel\"\nwirklich dauerhaft gelöscht werden?");
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tC WHERE rFKSchlagw = " + apfel), "0");
    EXPECT_EQ(gruppen(), "");
    EXPECT_EQ(links("2"), "1"); // the shown text at once
    EXPECT_EQ(links("3"), "");  // another text at its next display
    // The count kept by Form_DB_Init must follow the deletion, because the check for an unfiltered
    // keyword list depends on how many keywords exist.
    EXPECT_EQ(Form_DB_Init->Anzahl_Schlagworte(), wert("SELECT COUNT(*) FROM tSchlagw").toInt());
    zeige("3");
    EXPECT_EQ(links("3"), "1");
}

TEST_F(SchlagworteTest, AllListedTextsAreLinkedAndUnlinkedBySetStatements)
{
    const QString apfel = schlagwort("Apfel");
    // Text 3 has the keyword beforehand, beside its default, to show that linking all texts does
    // not create a second link.
    verknuepfen("3", apfel);
    Schlagworte_laden();
    waehlen(Form_DB_Init->QSchlag, "rSchlagw", "Apfel");
    drei_texte_listen();
    // Text 1 is not listed. Its links are noted now and must be the same afterwards.
    const QString text1 = links("1");

    // Both logs are emptied right before the call, so that the statement count and the cursor
    // check cover this operation and not the loading above.
    anweisungen.clear();
    cursor.leeren();
    dialoge.antworten = {true};
    Schlagwort_zu_allen_hinzufuegen(apfel);
    EXPECT_TRUE(dialoge.fragen().value(0).contains("Ihre aktuelle Selektion umfasst 3 Texte"));
    for (const char* t : {"2", "3", "4"})
        EXPECT_EQ(links(t), apfel) << t; // default gone, no second link
    EXPECT_EQ(links("1"), text1);
    // Three texts but one INSERT: the work is done by a set statement rather than text by text.
    EXPECT_EQ(anweisungen.filter("INSERT INTO tC").size(), 1) << anweisungen.join("\n").toStdString();
    EXPECT_TRUE(cursor.beschaeftigt_bei("INSERT INTO tC"));
    // A null override cursor means the busy cursor was taken back. One left set would stay over
    // the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Aktuelle_Text_ID, "2");

    // Opens the list afresh on text 2, so that unlinking starts from the same three rows.
    drei_texte_listen();
    anweisungen.clear();
    dialoge.antworten = {true};
    Schlagwort_von_allen_loesen();
    for (const char* t : {"2", "3", "4"})
        EXPECT_EQ(links(t), "") << t;
    // The pattern is anchored at the start, so a statement that merely contains these words
    // further on is not counted.
    EXPECT_EQ(anweisungen.filter(QRegularExpression("^DELETE FROM tC")).size(), 1);
    EXPECT_TRUE(cursor.beschaeftigt_bei("FROM temp.tSchlagwort_Texte"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    zeige("3");
    EXPECT_EQ(links("3"), "1");
}

TEST_F(SchlagworteTest, TextsOfAKeywordAmongTheListedOnesIgnoreOldMarks)
{
    const QString apfel = schlagwort("Apfel"), birne = schlagwort("Birne");
    // With Apfel on every text, the keyword alone excludes nothing. Whatever is missing from the
    // result was removed by the restriction to the listed texts.
    einfuegen("INSERT INTO tC (rFKText, rFKSchlagw) SELECT rID, " + apfel + " FROM tText"); // every text
    verknuepfen("3", birne);
    // Text 4 carries the mark 88 and the keyword Apfel but is not listed. If old marks counted,
    // Gamma would turn up in the first case.
    einfuegen("UPDATE tText SET Y2 = CASE rID WHEN 4 THEN '88' ELSE '0' END"); // left by an earlier run
    const struct {
        QString schlagwort;
        QStringList titel;
    } faelle[] = {{apfel, {"Alpha", "Beta"}}, {birne, {"Beta"}}};
    // The list is set again in each round because the call replaces it. The second round also
    // guards against marks from the first: Alpha matched Apfel and must not appear for Birne.
    for (const auto& f : faelle) {
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL("SELECT * FROM tText WHERE rID IN (2, 3) ORDER BY rTitel");
        q->Open();
        Texte_Y88_zeigen(f.schlagwort);
        EXPECT_EQ(titel(), f.titel);
    }
    EXPECT_TRUE(dialoge.meldungen().isEmpty());
    // The last result has Beta as its single row, so text 3 must have become the current text.
    EXPECT_EQ(Aktuelle_Text_ID, "3");

    // Marks for the keyword-logic search accumulate over keywords.
    const QString kirsche = schlagwort("Kirsche");
    verknuepfen("2", kirsche);
    einfuegen("UPDATE tText SET Y1 = '0'");
    // Starting from '0' everywhere, Birne marks text 3 and Kirsche then marks text 2. The second
    // call must not reset the first mark, which gives 0, 9, 9, 0 in id order.
    Spalte_fuer_Schlagwort_setzen(birne, "Y1", "9");
    Spalte_fuer_Schlagwort_setzen(kirsche, "Y1", "9");
    EXPECT_EQ(wert("SELECT group_concat(Y1, '') FROM (SELECT Y1 FROM tText ORDER BY rID)"), "0990");
}

TEST_F(SchlagworteTest, TextsOfAllListedKeywordsFollowTheKeptFilterState)
{
    const QString apfel = schlagwort("Apfel"), aprikose = schlagwort("Aprikose");
    verknuepfen("3", apfel);
    verknuepfen("3", aprikose);
    verknuepfen("4", aprikose);

    // The filter leaves Apfel and Aprikose. Text 3 has both and text 4 has one, so a plain join
    // over the links would give Beta twice.
    Schlagworte_filtern("Ap");
    Texte_aller_SW();
    EXPECT_EQ(titel(), (QStringList{"Beta", "Gamma"})); // each once
    EXPECT_TRUE(dialoge.meldungen().isEmpty());

    // The keywords of a text that carries every keyword are still a filter.
    einfuegen("INSERT INTO tC (rFKText, rFKSchlagw) SELECT 3, rID FROM tSchlagw WHERE rID NOT IN (SELECT rFKSchlagw "
              "FROM tC WHERE rFKText = 3)");
    // Text 3 now carries every keyword, so its list is as long as the complete one. Comparing row
    // counts would take it for unfiltered, which is why the filter state has to be kept
    // separately.
    Schlagworte_laden();
    Schlagworte_des_Textes("3");
    Texte_aller_SW_des_Textes("Apfel");
    EXPECT_EQ(Form_DB_Init->QSchlag->RecordCount(), Form_DB_Init->Anzahl_Schlagworte());
    EXPECT_TRUE(dialoge.meldungen().isEmpty()) << dialoge.meldungen().join("|").toStdString();
    EXPECT_EQ(Form_DB_Init->QSchlag->AsString("rSchlagw"), "Apfel");

    // Loading the full list ends the filter, and the same call is now refused with a message.
    Schlagworte_laden();
    Texte_aller_SW();
    EXPECT_EQ(dialoge.meldungen(), QStringList{Meldung_alle_angezeigt});
}

TEST_F(SchlagworteTest, RefusalsShowTheirMessageAndChangeNothing)
{
    const QString apfel = schlagwort("Apfel"), birne = schlagwort("Birne");
    rubrik("Obst");
    Schlagworte_laden();
    Rubriken_laden();
    Schlagworte_des_Textes("2");
    Abfrage* schlag = Form_DB_Init->QSchlag;
    // The rename entry of the list's popup, the name typed over the old one, Return.
    auto umbenennen = [](const char* eintrag, const QString& name) {
        // Returns the step instead of running it, so that it takes place in the loop after the
        // lists have been reset. The name is captured by value because the parameter is gone by
        // then.
        return [eintrag, name] {
            Komponente<QAction>(FGrd, eintrag)->trigger();
            auto* feld = Komponente<QLineEdit>(FGrd, "Ed_SWort_u_Rubrik_aendern");
            feld->selectAll();
            QTest::keyClicks(feld, name);
            QTest::keyClick(feld, Qt::Key_Return);
        };
    };
    auto in_gruppe = [=](const QString& kopf, const QString& mitglied) {
        return [=] {
            // The head comes from the row of the main keyword list and the member from the row of
            // the selection list. Both have to be positioned before the click.
            ASSERT_TRUE(schlag->Locate("rID", kopf));
            ASSERT_TRUE(Form_DB_Init->QSchlag_mn_Auswahl->Locate("rID", mitglied));
            Komponente<QPushButton>(Form_SW_Gruppe, "Bt_SWGrp_add")->click();
        };
    };
    auto verbinden = [](const QString& weg, const QString& bleibt) {
        // Hands the ids over directly, so that pairs the window's fields might not produce, such
        // as equal, unknown or empty ids, can be tried as well.
        return [=] { Form_SW_verbinden->SW_zusammenfuehren_performen(weg, bleibt, "weg", "bleibt"); };
    };
    const QString default_name = "#kein Schlagwort zugeordnet!";
    // Each row has a label for the trace, a step and the one message expected from it. " ab " has
    // four characters but is refused, so the length is counted without the outer blanks. To add a
    // refusal, add a row; its step must not rely on the rows before it.
    const struct {
        const char* fall;
        std::function<void()> schritt;
        QString meldung;
    } faelle[] = {
        {"short keyword", [] { Schlagwort_neu(" ab "); }, "Ein Schlagwort muss länger als 2 Buchstaben sein!"},
        {"short category", [] { Rubrik_neu("Ab"); }, "Eine Rubrik muss länger als 2 Buchstaben sein!"},
        {"new keyword declined", [] { Schlagwort_neu("Kirsche"); }, "Eingabe abgebrochen."},
        {"new category declined", [] { Rubrik_neu("Kirsche"); }, "Eingabe abgebrochen."},
        {"link the default",
         [=] {
             Schlagwort_zuordnen("1", default_name, "2", "Alpha", SW_Herkunft::Schlagwortliste, Rueckfrage::Mit,
                                 Textschlagworte::Neu_zeigen);
         },
         "Das Default-Schlagwort kann nicht hinzugefügt werden!"},
        {"default to all", [] { Schlagwort_zu_allen_hinzufuegen("1"); },
         "Das Default-Schlagwort kann nicht hinzugefügt werden!"},
        {"unlink the only default", [=] { Schlagwort_vom_Text_loesen("1", default_name); },
         "Das Default-Schlagwort kann nicht gelöscht werden!"},
        {"delete the default keyword", [=] { Schlagwort_loeschen("1", default_name); },
         "Defaulteintrag! Löschen nicht möglich!"},
        {"delete the default category", [] { Rubrik_loeschen("1", "#keine Rubrik zugeordnet"); },
         "Defaulteintrag! Löschen nicht möglich!"},
        {"texts of an unfiltered keyword list", [] { Texte_aller_SW(); }, Meldung_alle_angezeigt},
        {"listed texts of a keyword, all listed", [=] { Texte_Y88_zeigen(apfel); }, Meldung_alle_angezeigt},
        {"category to all, all listed", [] { Rubrik_an_alle_zuordnen("2"); }, Meldung_alle_angezeigt},
        {"missing keyword", [] { Schlagwort_finden("Quitte"); },
         "Schlagwort nicht gefunden: \"Quitte\" \nWahrscheinlich haben Sie dieses Schlagwort zwischenzeitlich "
         "gelöscht."},
        {"missing category", [] { Rubrik_finden("Quitte"); },
         "Rubrik nicht gefunden: \"Quitte\" \nWahrscheinlich haben Sie diese Rubrik zwischenzeitlich gelöscht."},
        {"default keyword heads a group", in_gruppe("1", apfel),
         "Der Defaulteintrag kann keiner Schlagwortgruppe zugehören"},
        {"default keyword as member", in_gruppe(apfel, "1"),
         "Der Defaulteintrag kann keiner Schlagwortgruppe zugehören"},
        {"keyword into its own group", in_gruppe(apfel, apfel),
         "Das Schlagwort \"Apfel\" ist bereits das übergeordnete Schlagwort!"},
        {"merge the default", verbinden("1", apfel), "Defaulteintrag! - Änderung nicht möglich!"},
        {"merge into the default", verbinden(apfel, "1"), "Defaulteintrag! - Änderung nicht möglich!"},
        {"merge with itself", verbinden(apfel, apfel),
         "Das angewählte Schlagwort kann nicht \"mit sich selbst\" zusammengeführt werden!"},
        {"merge a keyword gone", verbinden("999", apfel),
         "Eines der beiden Schlagworte gibt es nicht mehr.\nBitte wählen Sie beide Schlagworte neu aus."},
        {"merge without ids", verbinden("", ""),
         "Eines der beiden Schlagworte gibt es nicht mehr.\nBitte wählen Sie beide Schlagworte neu aus."},
        {"rename too short", umbenennen("Mn_Schlagw_umbenennen", "ab"), "Ihre Eingabe ist zu kurz"},
        {"rename a keyword onto another", umbenennen("Mn_Schlagw_umbenennen", "Birne"),
         "Ein Schlagwort \"Birne\" gibt es schon!\nZwei Schlagworte führen Sie mit \"Zwei Schlagworte zu einem "
         "verbinden\" zusammen."},
        {"rename a category onto another", umbenennen("MN_Rubrik_umbenennen", "Obst"),
         "Eine Rubrik \"Obst\" gibt es schon!\nBitte wählen Sie einen anderen Namen."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Puts every list back to its full content and a fixed row before each case. The refusals
        // for "all listed" need complete lists, and the rename steps act on the chosen keyword
        // Apfel or on the first category.
        Schlagworte_laden();
        Schlagworte_Auswahl_laden();
        Rubriken_laden();
        ASSERT_TRUE(schlag->Locate("rID", apfel));
        Form_DB_Init->QRubrik->First();
        Alle_Texte_laden();
        ASSERT_TRUE(Form_DB_Init->QText->Locate("rID", "2"));
        // Taken after the reset and directly before the step, so a difference can come from the
        // step alone.
        const QString vorher = bestand();
        // Drops earlier messages, so the comparison below demands exactly one. No answer is queued
        // for the steps, and a question without one counts as declined, which the two "declined"
        // rows use.
        dialoge.protokoll.clear();
        f.schritt();
        EXPECT_EQ(dialoge.meldungen(), QStringList{f.meldung});
        EXPECT_EQ(bestand(), vorher);
    }
    // A refused rename leaves the panel open for another name.
    EXPECT_FALSE(Komponente<QWidget>(FGrd, "Pn_Schlagw_und_Rubrik_aendern")->isHidden());
    EXPECT_EQ(wert("SELECT rSchlagw FROM tSchlagw WHERE rID = " + birne), "Birne");
}

TEST_F(SchlagworteTest, TheAssignButtonsFollowTheirListAfterANewEntry)
{
    // The keyword side and the category side of the window have the same three controls, so both
    // go through the same steps.
    const struct {
        QLineEdit* feld;
        QPushButton *eingabe, *zuordnen;
    } faelle[] = {{Komponente<QLineEdit>(liste, "Ed_SuchSchlagw"), Komponente<QPushButton>(liste, "BtNeuSchlagw"),
                   Komponente<QPushButton>(liste, "BtSchlagwverknuepfen1")},
                  {Komponente<QLineEdit>(liste, "Ed_SuchRubrik"), Komponente<QPushButton>(liste, "BtNeuRubrik"),
                   Komponente<QPushButton>(liste, "Bt_Rubrik_verknuepfen")}};
    liste->show();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString());
        QTest::keyClicks(f.feld, "Zebra");
        ASSERT_FALSE(f.zuordnen->isEnabled()); // nothing begins with it
        dialoge.antworten = {true};
        // The confirmed entry puts Zebra into the list, so there is again a row to assign and the
        // button must come back without further typing.
        QTest::mouseClick(f.eingabe, Qt::LeftButton);
        EXPECT_TRUE(f.zuordnen->isEnabled());
    }
    liste->hide();
}
