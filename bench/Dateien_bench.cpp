/*
 * Times an import of generated small text files and an export of a text selection through the
 * program's own windows, and beside each the plain file work on the same data. Ja_Dialoge stands
 * in for the user during the run, so the button clicks go through without anyone answering. Each
 * round imports, deletes the imported texts again, reads the same files bare, then exports and
 * writes bare into an emptied print folder. The rounds fill four series whose medians are
 * returned.
 */
#include "Dateien_bench.h"
#include "Messung.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Anweisung.h"
#include "platform/Dialoge.h"
#include "platform/Komponente.h"
#include "texts/F_Autokeys.h"
#include "texts/Form_Import.h"
#include "texts/Textexport_Operationen.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

// Yes to every question but the offer to open the print folder; the folder
// chooser answers the folder set here.
class Ja_Dialoge : public Dialoge {
public:
    // vorher takes the current dialogs before this object replaces them; the destructor puts them
    // back, so objects of this kind must end in reverse order of their making.
    Ja_Dialoge() : vorher(&dialoge()) { Dialoge_setzen(this); }
    ~Ja_Dialoge() override { Dialoge_setzen(vorher); }
    void Meldung(const QString&) override {}
    void Fehler(const QString& t) override { std::fprintf(stderr, "error: %s\n", qPrintable(t)); }
    bool Sicherheitsabfrage(const QString& t) override { return !t.contains("Verzeichnis nun öffnen"); }
    QString Datei_oeffnen(const QString&, const QString&, const QString&) override { return {}; }
    QString Ordner_waehlen(const QString&, const QString&) override { return ordner; }
    QString Datei_speichern(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QFont> Schrift_waehlen(const QFont&) override { return std::nullopt; }
    std::optional<QDate> Datum_waehlen(Kalender_Dialog*, const QDate&) override { return std::nullopt; }

    QString ordner;

private:
    Dialoge* vorher;
};

// Clicks a button of the import window.
void klicken(const char* knopf) { Komponente<QPushButton>(Form_Import, knopf)->click(); }

void Ordner_leeren(const QString& ordner)
{
    QDir(ordner).removeRecursively();
    QDir().mkpath(ordner);
}

} // namespace

Dateien_ms Dateien_messen(int anzahl, const QString& ordner, int laeufe)
{
    Ja_Dialoge ja;
    Dateien_ms ms;
    ms.dateien = std::min(10000, anzahl);
    const int n = ms.dateien;
    Programmdatei_vorgeben(ordner + "/zettora");
    Pfade_festlegen();
    F_Autokeys->Autokeys_DB_initialisieren();
    const QString quelle = ordner + "/import/";
    QDir().mkpath(quelle);
    ja.ordner = quelle;
    // The line has 43 bytes, so 24 of them give 1032 bytes a file; the number written after them
    // makes each file's content different.
    const QByteArray inhalt = QByteArray("Eine kleine Notiz mit einigen Zeilen Text.\n").repeated(24);
    for (int i = 0; i < n; ++i) {
        QFile f(quelle + QString("Notiz %1.txt").arg(i));
        f.open(QIODevice::WriteOnly);
        f.write(inhalt + QByteArray::number(i));
    }
    Verbindung& db = *Form_DB_Init->ZConn1;
    qint64 hoechste = 0;
    {
        Anweisung a(db, "SELECT max(rID) FROM tText");
        a.schritt();
        hoechste = a.ganzzahl(0);
    }
    // Takes the texts with rID 1 to n, so the export covers n texts as long as the ids run from 1
    // without gaps.
    const QString auswahl = QString("SELECT * FROM tText WHERE rID <= %1 ORDER BY UPPER(RTitel)").arg(n);

    std::vector<double> iw, ir, ew, er;
    qint64 summe = 0;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        iw.push_back(Messen([&] {
            klicken("BT_Datei_Liste_leeren");
            klicken("Bt_Importverzeichnis_waehlen"); // the chooser answers the source folder
            klicken("Bt_Alle_Files_in_DB_einlesen");
        }));
        // Untimed: removes what the import added, links first, so the next round starts from the
        // same database instead of one grown by n texts.
        db.ExecuteDirect(QString("DELETE FROM tC WHERE rFKText > %1; DELETE FROM tText WHERE rID > %1").arg(hoechste));
        ir.push_back(Messen([&] {
            QDirIterator it(quelle, QDir::Files);
            while (it.hasNext()) {
                QFile f(it.next());
                f.open(QIODevice::ReadOnly);
                summe += f.readAll().size();
            }
        }));

        // Auswahl_exportieren takes no arguments, so the selection has to be open in QText before
        // it is called.
        Abfrage* q = Form_DB_Init->QText;
        q->Close();
        q->setSQL(auswahl);
        q->Open();
        Ordner_leeren(Pfad_Druck);
        ew.push_back(Messen([] { Auswahl_exportieren(); }));
        Ordner_leeren(Pfad_Druck);
        er.push_back(Messen([&] {
            Anweisung a(db, "SELECT rID, rTitel, rText FROM tText WHERE rID <= ?");
            a.binden(1, qint64(n));
            while (a.schritt()) {
                QFile f(Pfad_Druck + QString::number(a.ganzzahl(0)) + ".txt");
                f.open(QIODevice::WriteOnly);
                f.write(a.text(1), a.bytes(1));
                f.write("\n");
                f.write(a.text(2), a.bytes(2));
            }
        }));
        Ordner_leeren(Pfad_Druck);
    }
    ms.import_wir = Median(iw);
    ms.import_roh = Median(ir);
    ms.export_wir = Median(ew);
    ms.export_roh = Median(er);
    // summe can't be negative, so nothing is printed; the test just gives the bytes read a use.
    if (summe < 0)
        std::printf("?\n");
    return ms;
}
