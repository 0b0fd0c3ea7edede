// The data holder announces what happened to the data; every window answers
// for its own grids, panels and fields, at the step of the sequence where
// that used to be done for it. Only the announcing object emits its signals.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank.h"
#include "datastore/Datenbank_Erstellung.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "platform/DatenGrid.h"
#include "platform/Komponente.h"
#include "platform/Verbindung.h"
#include "program/Programmstart.h"
#include "support/Skript_Dialoge.h"
#include "support/Testordner.h"
#include "support/Testpfade.h"
#include "texts/F_Autokeys.h"
#include "texts/F_Text.h"
#include "texts/Form_Import.h"
#include "texts/Form_SW_Gruppe.h"
#include "texts/Form_Wort_austauschen.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

class Ankuendigungen : public ::testing::Test {
protected:
    void SetUp() override { Fenster_erzeugen(); }
    void TearDown() override
    {
        F_Autokeys->hide();
        Form_Wort_austauschen->hide();
        Form_DB_Init->ZConn1->Disconnect();
        Form_DB_Init->ZWords->Disconnect();
    }

    // A database with three texts, one NULL left for the final repair.
    QString datenbank(const QString& name)
    {
        const QString pfad = ordner.datei(name);
        Schema_anlegen(pfad);
        Verbindung v("vorher");
        v.setDatabase(pfad);
        v.Connect(false);
        v.ExecuteDirect("INSERT INTO tText (rTitel, rText) VALUES ('Beta', 'b'), ('Gamma', 'c')");
        v.ExecuteDirect("UPDATE tText SET X1 = NULL");
        return pfad;
    }

    QString wert(const QString& sql)
    {
        Abfrage q(Form_DB_Init->ZConn1, "pruef");
        q.setSQL(sql);
        q.Open();
        return q.FieldByName(q.Felder().value(0)).toString();
    }

    Skript_Dialoge dialoge;
    Testordner ordner;
    Testpfade pfade{ordner.pfad()};
};

} // namespace

TEST_F(Ankuendigungen, OpeningBindsEveryGridAtTheGridStepOfTheOpen)
{
    TForm_DB_Init* db = Form_DB_Init;
    const std::vector<std::pair<DatenGrid*, Datenquelle*>> bindungen = {
        {Komponente<DatenGrid>(FGrd, "DBGridTitel"), db->DSText},
        {Komponente<DatenGrid>(FGrd, "DBGridSchlagwort"), db->DSSchlag},
        {Komponente<DatenGrid>(FGrd, "DBGridGruppe_B"), db->DSESw_gelbe_Liste},
        {Komponente<DatenGrid>(FGrd, "DBGridRubrik"), db->DSRubrik},
        {Komponente<DatenGrid>(FGrd, "DBGridSchlagok"), db->DSSchlagok},
        {Komponente<DatenGrid>(FGrd, "DBGridTitelok"), db->DSTextok},
        {Komponente<DatenGrid>(Form_SW_Gruppe, "DBGrid_Schlagw_Gruppe_alle"), db->DSSchlag_mn_Auswahl},
    };
    for (const auto& [grid, quelle] : bindungen)
        grid->setDatenquelle(nullptr);

    // Seen by a later listener of the same announcement: the windows have
    // bound their grids; the reloads ran, foreign keys and the NULL repair not yet.
    QStringList beim_binden;
    db->Anzahlen_zuruecksetzen();
    const auto verbindung = QObject::connect(db, &TForm_DB_Init::Datenbank_gewechselt, [&] {
        int gebunden = 0;
        for (const auto& [grid, quelle] : bindungen)
            gebunden += grid->DataSource() == quelle ? 1 : 0;
        beim_binden << QString::number(gebunden) << QString::number(db->Anzahl_Texte_gesamt())
                    << wert("PRAGMA foreign_keys") << wert("SELECT count(*) FROM tText WHERE X1 IS NULL");
    });
    Datenbank_oeffnen(datenbank("a.reza"));
    QObject::disconnect(verbindung);

    EXPECT_EQ(beim_binden, QStringList({"7", "3", "0", "3"}));
    EXPECT_EQ(wert("PRAGMA foreign_keys"), "1");
    EXPECT_EQ(wert("SELECT count(*) FROM tText WHERE X1 IS NULL"), "0");
}

TEST_F(Ankuendigungen, DataChangesReachTheWindowsThatShowThem)
{
    Datenbank_oeffnen(datenbank("a.reza"));
    TForm_DB_Init* db = Form_DB_Init;

    // Another row of the title list closes the analysis, the word replacement
    // and the text window's link panel.
    auto* worte = Komponente<QListWidget>(F_Autokeys, "ListBx_im_akt_Text_vorkommende_Worte");
    worte->addItem("Wort");
    for (QWidget* w : {static_cast<QWidget*>(F_Autokeys), static_cast<QWidget*>(Form_Wort_austauschen),
                       static_cast<QWidget*>(Komponente<Tafel>(F_Text, "Pn_Bild_Link"))})
        w->show();
    db->QText->First();
    db->QText->Next();
    EXPECT_TRUE(F_Autokeys->isHidden());
    EXPECT_EQ(worte->count(), 0);
    EXPECT_TRUE(Form_Wort_austauschen->isHidden());
    EXPECT_TRUE(Komponente<Tafel>(F_Text, "Pn_Bild_Link")->isHidden());

    // The titles of the chosen keyword: their count beside the list.
    Alle_Texte_laden_ok();
    EXPECT_EQ(Komponente<QLabel>(FGrd, "Lb_weitere_Titel")->text(), " 3 ");

    // A move of the keyword or the category list closes the rename panel.
    for (Abfrage* q : {db->QSchlag, db->QRubrik}) {
        SCOPED_TRACE(q->objectName().toStdString());
        Komponente<QWidget>(FGrd, "Pn_Schlagw_und_Rubrik_aendern")->show();
        q->Last();
        q->First();
        EXPECT_TRUE(Komponente<QWidget>(FGrd, "Pn_Schlagw_und_Rubrik_aendern")->isHidden());
    }

    // All texts listed again: the title search is emptied.
    {
        const QSignalBlocker ruhig(Komponente<QLineEdit>(FGrd, "EditSuchTitel"));
        Komponente<QLineEdit>(FGrd, "EditSuchTitel")->setText("Gam");
    }
    Alle_Texte_laden();
    EXPECT_EQ(Komponente<QLineEdit>(FGrd, "EditSuchTitel")->text(), "");
    EXPECT_EQ(db->Anzahl_Texte_gesamt(), 3);
}

TEST_F(Ankuendigungen, WordDatabaseBindsTheWordGridsAndLocksTheImport)
{
    auto* allgemein = Komponente<DatenGrid>(F_Autokeys, "DBGrid_Word_allg");
    allgemein->setDatenquelle(nullptr);
    auto* suchworte = Komponente<DatenGrid>(Form_Haeufige_Suchworte, "DBGrid_Suchworte");
    suchworte->setDatenquelle(nullptr);
    QPushButton* alle = Komponente<QPushButton>(Form_Import, "Bt_Alle_Files_in_DB_einlesen");
    QPushButton* eine = Komponente<QPushButton>(Form_Import, "Bt_Nur_ein_File_in_DB_einlesen");
    alle->setEnabled(true);
    eine->setEnabled(true);
    F_Autokeys->Autokeys_DB_initialisieren(); // makes the file, then opens it
    EXPECT_EQ(allgemein->DataSource(), Form_DB_Init->DSWords);
    EXPECT_EQ(suchworte->DataSource(), Form_DB_Init->DSWords_3);
    EXPECT_FALSE(alle->isEnabled());
    EXPECT_FALSE(eine->isEnabled());
}

TEST_F(Ankuendigungen, TextWindowShowsANewDatabaseAndForgetsAnotherFile)
{
    Datenbank_erstellen("Neu", Erfolgsmeldung::Keine);
    EXPECT_EQ(Aktuelle_Text_ID, "1");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "Default-Eintrag");

    // The same file again keeps the shown text, another file forgets it.
    Datenbank_oeffnen(Pfad_Dt + "Neu.reza");
    EXPECT_EQ(Aktuelle_Text_ID, "1");
    Datenbank_oeffnen(datenbank("b.reza"));
    EXPECT_EQ(Aktuelle_Text_ID, "");
    EXPECT_EQ(Komponente<QLineEdit>(F_Text, "NEditTitel")->text(), "");
}

TEST_F(Ankuendigungen, WindowMadeBeforeTheDataHolderIsRefused)
{
    TForm_DB_Init* datenhalter = std::exchange(Form_DB_Init, nullptr);
    EXPECT_THROW(TForm_Wort_austauschen fenster, std::logic_error);
    Form_DB_Init = datenhalter;
}

TEST_F(Ankuendigungen, OnlyTheAnnouncingObjectEmitsItsSignals)
{
    // An emit names the object's own signal; another object's signal goes
    // through a method of that object (Form_DB_Init->..._melden()).
    const QString wurzel = QStringLiteral(QUELLORDNER "/");
    const QRegularExpression fremd(QStringLiteral("\\bemit\\s+[A-Za-z_][A-Za-z0-9_]*\\s*(->|\\.)"));
    QStringList gefunden;
    int emits = 0;
    QDirIterator it(wurzel + "src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
        int nr = 0;
        for (const QString& zeile : QString::fromUtf8(f.readAll()).split('\n')) {
            ++nr;
            const qsizetype kommentar = zeile.indexOf("//");
            const QString code = zeile.left(kommentar < 0 ? zeile.size() : kommentar);
            emits += int(code.count(QRegularExpression(QStringLiteral("\\bemit\\s"))));
            if (code.contains(fremd))
                gefunden << pfad.mid(wurzel.size()) + ":" + QString::number(nr);
        }
    }
    ASSERT_GT(emits, 0) << "no emits under " << wurzel.toStdString();
    EXPECT_EQ(gefunden, QStringList());
}
