/*
 * Collects the paths of a folder's files in the table w_pfad, shows that table in the grid and
 * turns its rows into new texts, singly or in batches. A listing adds to the table and then
 * removes double paths; the query QWords_File feeds the grid, the two path fields and both
 * imports. A file passes through Datei_pruefen, and unless its kind is skipped it becomes a row
 * for Texte_einfuegen, after which the text list is queried again. Long runs keep handling events,
 * so the controls are locked meanwhile. Form_DB_Init must exist before the window is constructed.
 */
#include "texts/Form_Import.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Anweisung.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/DatenGrid.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Transaktion.h"
#include "platform/Uhr.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/Form_Alles_Loeschen.h"
#include "texts/Importordner.h"
#include "texts/Texte_einfuegen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm_Import* Form_Import = nullptr;

namespace {

// While files are listed or imported, the window's controls take no input;
// afterwards each has its state from before.
class Bedienung_gesperrt {
public:
    // Reads the state of a control before disabling it. The list must not hold a parent ahead of
    // its own child: Qt reports a child of a disabled parent as disabled, and that would be
    // restored as its state.
    explicit Bedienung_gesperrt(const QList<QWidget*>& bedienelemente)
    {
        for (QWidget* w : bedienelemente) {
            zustand << qMakePair(w, w->isEnabled());
            w->setEnabled(false);
        }
    }
    // Runs on every way out of the block, an exception included, so the window does not stay
    // locked.
    ~Bedienung_gesperrt()
    {
        for (const auto& [w, an] : zustand)
            w->setEnabled(an);
    }
    // A copy would restore the states a second time, possibly after they had been changed on
    // purpose.
    Bedienung_gesperrt(const Bedienung_gesperrt&) = delete;
    Bedienung_gesperrt& operator=(const Bedienung_gesperrt&) = delete;

private:
    QList<QPair<QWidget*, bool>> zustand;
};

// The import of all files calls this once, before its loop, so that its files share one stamp even
// when the minute changes during the run.
QString Stempel_jetzt() { return Datum_formatieren("yymmdd_hhnn", uhr().jetzt()); }

// An imported file as a new text of the default category.
Textzeile Neue_Zeile(const Funktions_Rueck_globl0& r)
{
    // Fields not named here, the rID among them, keep their defaults.
    return {.rTitel = r.Titel, .rText = r.Text, .rHinweis = r.Hinweis, .rFKRubrik = QStringLiteral("1")};
}

// What a listing left out, one paragraph per kind; empty when nothing.
QString Nicht_aufgelistet(const Importordner_Rest& rest)
{
    // With 2 unreadable names and 1 folder link the result is two paragraphs with an empty line
    // between them. With all three counts at 0 the list stays empty, join gives "" and the caller
    // shows no message.
    QStringList absaetze;
    if (rest.ungueltige_namen > 0)
        absaetze << QString::number(rest.ungueltige_namen)
                        + QStringLiteral(" Datei(en) wurde(n) nicht aufgelistet: ihr Name (oder der Name ihres "
                                         "Ordners) ist keine gültige UTF-8-Zeichenfolge und kann deshalb nicht gelesen "
                                         "werden.\n\nBenennen Sie diese Dateien bitte um, wenn Sie sie einlesen "
                                         "möchten.");
    if (rest.links_ins_leere > 0)
        absaetze << QString::number(rest.links_ins_leere)
                        + QStringLiteral(" Verknüpfung(en) wurde(n) nicht aufgelistet: ihr Ziel gibt es nicht oder es "
                                         "ist nicht erreichbar und kann deshalb nicht gelesen werden.\n\nLassen Sie "
                                         "diese Verknüpfungen bitte auf eine vorhandene Datei zeigen, wenn Sie sie "
                                         "einlesen möchten.");
    if (rest.ordnerlinks > 0)
        absaetze << QString::number(rest.ordnerlinks)
                        + QStringLiteral(" Verknüpfung(en) zu Ordnern wurde(n) nicht durchsucht: aufgelistet werden "
                                         "nur die Dateien, die im gewählten Ordner und seinen Unterordnern liegen.\n\n"
                                         "Wählen Sie bitte den Ordner, auf den eine Verknüpfung zeigt, wenn Sie seine "
                                         "Dateien einlesen möchten.");
    return absaetze.join(QStringLiteral("\n\n"));
}

} // namespace

QList<QWidget*> TForm_Import::Bedienelemente() const
{
    // The grid belongs here because a double click on it starts an import. The key word field and
    // the text file box are read anew for each file, so locking them keeps one run under the same
    // settings.
    return {Bt_Importverzeichnis_waehlen,
            BT_Datei_Liste_leeren,
            Bt_Nur_ein_File_in_DB_einlesen,
            Bt_Alle_Files_in_DB_einlesen,
            Bt_sel_Import,
            Bt_sel_loeschen,
            Bt_ImpExp_Hilfe,
            Bt_impexp,
            CheckBox_mit_Unterordner,
            CheckBox_nur_Textdateien,
            Ed_Kennung,
            DBGrid_ImpExp};
}

TForm_Import::TForm_Import(QWidget* parent) : QWidget(parent)
{
    // The controls must exist before they are connected.
    aufbauen();
    verbinden_alle();
    // Without a file list there is nothing to import.
    Datenhalter_verbinden(&TForm_DB_Init::Importliste_geleert, this, "Importknöpfe sperren", [this] {
        Bt_Alle_Files_in_DB_einlesen->setEnabled(false);
        Bt_Nur_ein_File_in_DB_einlesen->setEnabled(false);
    });
}

void TForm_Import::verbinden_alle()
{
    verbinden(Bt_Importverzeichnis_waehlen, &QPushButton::clicked, this, "Import - Verzeichnis wählen",
              &TForm_Import::Alle_Import_Files_auflisten);
    verbinden(BT_Datei_Liste_leeren, &QPushButton::clicked, this, "Liste leeren",
              &TForm_Import::BT_Datei_Liste_leerenClick);
    verbinden(Bt_Nur_ein_File_in_DB_einlesen, &QPushButton::clicked, this, "Datei einlesen",
              &TForm_Import::Nur_ein_File_in_DB_einlesen);
    // The index is dropped: the import reads the path from the current record of QWords_File, just
    // as the button does.
    verbinden(DBGrid_ImpExp, &QAbstractItemView::doubleClicked, this, "Datei einlesen",
              [this](const QModelIndex&) { Nur_ein_File_in_DB_einlesen(); });
    verbinden(Bt_Alle_Files_in_DB_einlesen, &QPushButton::clicked, this, "Alle Dateien einlesen",
              &TForm_Import::Bt_Alle_Files_in_DB_einlesenClick);
    verbinden(Bt_sel_Import, &QPushButton::clicked, this, "Import selektieren", &TForm_Import::Bt_sel_ImportClick);
    verbinden(Bt_sel_loeschen, &QPushButton::clicked, this, "Selektion löschen", &TForm_Import::Bt_sel_loeschenClick);
    verbinden(Bt_ImpExp_Hilfe, &QPushButton::clicked, this, "Hilfe",
              [] { ShowMessage(Meldung_Handbuch_Kapitel + "12"); });
    verbinden(Bt_impexp, &QPushButton::clicked, this, "Maske schließen", &TForm_Import::Maske_schliessen);
    // toggled also fires when the program changes the box, as Maske_schliessen does; the handler
    // therefore has to cope with an unticked box.
    verbinden(CheckBox_mit_Unterordner, &QCheckBox::toggled, this, "Unterordner",
              &TForm_Import::CheckBox_mit_UnterordnerChange);
    // Keeps the two path fields in step with the record chosen in the grid.
    verbinden(Form_DB_Init->DSWords_File, &Datenquelle::DataChange, this, "Dateiliste", &TForm_Import::Zeile_zeigen);
}

void TForm_Import::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // An exception must not escape from a Qt event handler, so the work runs inside Fehlergrenze.
    Fehlergrenze("Dateien importieren", [this] {
        Lb_ImpExp_zaehlen->setText("..");
        Lb_ImpExp_zaehlen2->setText("..");
        Lb_ImpExp_zaehlen2->hide();
        Lb_ImpExp_zaehlen3->hide();
        // Without a connected word database the list query cannot be opened, and the window
        // appears with its counters reset only.
        if (Form_DB_Init->ZWords->Connected())
            Dateiliste_zeigen();
    });
}

void TForm_Import::Dateiliste_zeigen()
{
    // Closing and reopening makes the query read w_Pfad afresh. Callers that need the number of
    // rows must take RecordCount after this call, since changes to the table do not show in the
    // open query before it.
    Abfrage* q = Form_DB_Init->QWords_File;
    q->Close();
    q->setSQL("Select * from w_Pfad ORDER BY UPPER(rw_FileName)");
    q->Open();
    if (DBGrid_ImpExp->DataSource() != Form_DB_Init->DSWords_File)
        DBGrid_ImpExp->setDatenquelle(Form_DB_Init->DSWords_File);
    Form_DB_Init->DSWords_File->setEnabled(true);
    Zeile_zeigen();
}

void TForm_Import::Zeile_zeigen()
{
    const Abfrage* q = Form_DB_Init->QWords_File;
    DBEd_File->setText(q->AsString("rw_FileName"));
    DBEd_Pfad->setText(q->AsString("rw_FilePfad"));
}

// Resets the counters before asking, so they are blank after a cancelled dialog too; the file list
// itself then stays as it was.
void TForm_Import::Alle_Import_Files_auflisten()
{
    Lb_ImpExp_zaehlen3->hide();
    Lb_ImpExp_zaehlen2->hide();
    Lb_ImpExp_zaehlen->setText("..");
    Lb_ImpExp_zaehlen2->setText("..");
    const QString ordner = dialoge().Ordner_waehlen(QStringLiteral("Import - Verzeichnis wählen"), Programmordner);
    if (ordner.isEmpty()) {
        ShowMessage("Eingabe abgebrochen...");
        return;
    }
    Ordner_auflisten(ordner);
}

void TForm_Import::Ordner_auflisten(const QString& ordner)
{
    // Handling events here lets the waiting text be painted before the long run begins.
    Lb_ImpExp_zaehlen->setText("Moment.......");
    QApplication::processEvents();
    Importordner_Rest rest;
    {
        // The lock has to end with this block. Further down the two import buttons are set by the
        // number of rows, and a later unlock would overwrite that with their state from before the
        // listing.
        Bedienung_gesperrt gesperrt(Bedienelemente());
        const Arbeitsanzeige anzeige;
        Hintergrund_setzen(this, Farbe_Import_laeuft);
        Verbindung& w = *Form_DB_Init->ZWords;
        // One transaction spans all inserts, instead of a commit for each file.
        Transaktion t(w);
        Anweisung einfuegen(w, "INSERT INTO w_Pfad (\"rw_FileName\", \"rw_FilePfad\" ) VALUES ( :FN , :FP  )");
        int n = 0;
        // Regular files, also through links; no FIFOs, devices or sockets.
        rest = Importordner_durchgehen(ordner, CheckBox_mit_Unterordner->isChecked(),
                                       [&](const QString& name, const QString& pfad) {
                                           ++n;
                                           // Keeps the window painted and the counter moving
                                           // during the walk through the folders.
                                           QApplication::processEvents();
                                           einfuegen.binden(":FN", name);
                                           einfuegen.binden(":FP", pfad);
                                           einfuegen.ausfuehren();
                                           // The one prepared statement serves all files and is
                                           // reset after each run, ready for the next pair of
                                           // values.
                                           einfuegen.zuruecksetzen();
                                           Lb_ImpExp_zaehlen->setText(QString::number(n));
                                       });
        t.commit();
        // A listing adds to what is already there, so a folder chosen twice brings its paths
        // twice. Of equal paths the lowest rID survives: with path A under 1 and 3 and path B
        // under 2, row 3 goes. The running counter shows the files found, the total below the rows
        // left.
        w.ExecuteDirect("  Delete from w_pfad   Where rID  NOT IN ( Select Min(rID)  from w_pfad" + SQL_Group_by
                        + "rw_FilePfad ) ");
    }
    Dateiliste_zeigen();
    Lb_ImpExp_zaehlen2->setText("..");
    Hintergrund_setzen(this, Farbe_Import);
    const int zeilen = Form_DB_Init->QWords_File->RecordCount();
    Lb_ImpExp_Zahl->setText(QString::number(zeilen));
    Bt_Alle_Files_in_DB_einlesen->setEnabled(zeilen > 0);
    Bt_Nur_ein_File_in_DB_einlesen->setEnabled(zeilen > 0);
    const QString meldung = Nicht_aufgelistet(rest);
    if (!meldung.isEmpty())
        ShowMessage(meldung);
}

void TForm_Import::BT_Datei_Liste_leerenClick()
{
    // Empties only the list in the word database; files on disk and imported texts are untouched.
    Form_DB_Init->ZWords->ExecuteDirect("DELETE FROM w_pfad");
    Dateiliste_zeigen();
    Lb_ImpExp_zaehlen->setText("..");
    Lb_ImpExp_zaehlen2->setText("..");
    Lb_ImpExp_Zahl->setText(QString::number(Form_DB_Init->QWords_File->RecordCount()));
    Lb_ImpExp_zaehlen2->hide();
    Lb_ImpExp_zaehlen3->hide();
    Bt_Alle_Files_in_DB_einlesen->setEnabled(false);
    Bt_Nur_ein_File_in_DB_einlesen->setEnabled(false);
}

void TForm_Import::CheckBox_mit_UnterordnerChange()
{
    // Only ticking warns. The box stays ticked after the message, which informs and offers no
    // choice.
    if (!CheckBox_mit_Unterordner->isChecked())
        return;
    Hintergrund_setzen(Pn_Verz_waehlen, Farbe_Rot);
    ShowMessage(QStringLiteral("Sicher? Das können evtl. sehr, sehr viele Dateien sein!"));
    Hintergrund_setzen(Pn_Verz_waehlen, Farbe_Import_Panel);
}

// Serves both imports. Box and key word are read at the moment of the call, and the two labels for
// the count of real text files become visible with the first file examined.
Funktions_Rueck_globl0 TForm_Import::Datei_pruefen(const QString& pfad, const QString& stempel)
{
    Lb_ImpExp_zaehlen3->show();
    Lb_ImpExp_zaehlen2->show();
    return Datei_analysieren(pfad, stempel, CheckBox_nur_Textdateien->isChecked(), Ed_Kennung->text());
}

void TForm_Import::Nur_ein_File_in_DB_einlesen()
{
    const QString stempel = Stempel_jetzt();
    // Datei_unlesbar is not caught here, unlike in the import of all files: an unreadable file
    // ends the method before anything is stored.
    const Funktions_Rueck_globl0 r = Datei_pruefen(Form_DB_Init->QWords_File->AsString("rw_FilePfad"), stempel);
    if (Art_uebersprungen(r.Dateiart))
        return;
    Texte_einfuegen({Neue_Zeile(r)});
    // The order matters: the text must be stored before the list is queried, and the list must
    // hold it before its title can be found.
    Texte_neu_abfragen(Sort_Alphabet, 0, "0");
    Text_finden_Titel(r.Titel);
}

void TForm_Import::Bt_Alle_Files_in_DB_einlesenClick()
{
    const QString n_text = Lb_ImpExp_Zahl->text();
    const QString frage =
        "Es sind " + n_text + QStringLiteral(" Dateien für den Eintrag in die Datenbank vorgesehen.\r\n");
    bool ja;
    // Up to 30 files get the plain question; from 31 on the panel turns red while a stronger one
    // is asked.
    if (n_text.toInt() < 31) {
        ja = Sicherheitsabfrage(frage + "Sind Sie sicher?");
    } else {
        Hintergrund_setzen(Pn_Einleseanzahl, Farbe_Rot);
        ja = Sicherheitsabfrage(frage + "Dies sind recht viele! Sind Sie sicher?");
        Hintergrund_setzen(Pn_Einleseanzahl, Farbe_Import_Panel);
    }
    if (!ja)
        return;

    {
        Bedienung_gesperrt gesperrt(Bedienelemente());
        Hintergrund_setzen(this, Farbe_Import_laeuft);
        QApplication::processEvents();
        const QString stempel = Stempel_jetzt();
        // Paths are fetched by row number, so the loop does not have to move the current record.
        const Abfrage* q = Form_DB_Init->QWords_File;
        const int zeilen = q->RecordCount();
        Arbeitsanzeige anzeige(QStringLiteral("Die Dateien werden eingelesen ..."), zeilen);
        QList<Textzeile> neue;
        int n = 0, stapel = 0, echte = 0, unlesbar = 0;
        for (int zeile = 0; zeile < zeilen; ++zeile) {
            anzeige.Stand(zeile);
            ++n;
            ++stapel;
            QApplication::processEvents();
            // The guard lies around a single file: an unreadable one is counted and the loop goes
            // on with the next.
            try {
                const Funktions_Rueck_globl0 r = Datei_pruefen(q->Wert(zeile, "rw_FilePfad").toString(), stempel);
                if (!Art_uebersprungen(r.Dateiart))
                    neue << Neue_Zeile(r);
                // Counted apart from the storing above, since this number is for the label only.
                if (Art_echter_Text(r.Dateiart))
                    ++echte;
            } catch (const Datei_unlesbar&) {
                ++unlesbar;
            }
            Lb_ImpExp_zaehlen->setText(QString::number(n));
            Lb_ImpExp_zaehlen2->setText(QString::number(echte));
            // The question comes after 50 and 100 files, then after every further 500.
            if (stapel == (n < 101 ? 50 : 500)) {
                // The batch counts files examined, not texts gained, so skipped and unreadable
                // ones bring the question nearer too.
                stapel = 0;
                // Stored before the question, so a No keeps what has been read so far. Clearing
                // the list afterwards prevents the final insert from storing the same texts again.
                Texte_einfuegen(neue);
                neue.clear();
                if (!Sicherheitsabfrage(QStringLiteral("Möchten Sie fortfahren?")))
                    break;
            }
        }
        // Stores the rest: of 120 files, two batches of 50 went in above and the last 20 follow
        // here. After a No the list is empty.
        Texte_einfuegen(neue);
        if (unlesbar > 0)
            ShowMessage(QString::number(unlesbar)
                        + QStringLiteral(" Datei(en) konnte(n) nicht gelesen werden und wurde(n) übersprungen."));
    }
    Hintergrund_setzen(this, Farbe_Import_fertig);
    // Lets the finished colour appear before the text list is queried.
    QApplication::processEvents();
    Texte_neu_abfragen(Sort_Erstellung, 0, "0");
    Hintergrund_setzen(this, Farbe_Import);
}

QString Datei_waehlen()
{
    const QString datei = dialoge().Datei_oeffnen(QStringLiteral("Datei wählen"), FGrd->Startordner_Dateidialog());
    // The message is given here, so a caller need only test for an empty result.
    if (datei.isEmpty())
        ShowMessage("Eingabe abgebrochen!");
    return datei;
}

void Texte_suchen_Import(const QString& kennwort)
{
    // Measured in UTF-8 bytes, not letters: "ab" has 2 and is refused, "äb" has 3 and passes. A
    // refused key word leaves the present text list standing.
    if (kennwort.toUtf8().size() <= 2)
        return;
    Abfrage* q = Form_DB_Init->QText;
    q->Close();
    q->SQL_Clear();
    q->SQL_Add("SELECT * FROM tText");
    q->SQL_Add("WHERE ( rHinweis LIKE  :Such1 )  ");
    q->SQL_Add("ORDER BY UPPER(RTitel)");
    // The key word is bound as a value, so a quotation mark in it needs no special care.
    q->ParamByName("Such1", "%" + kennwort + "%");
    q->Open();
    Anzahlen_zeigen();
    Leere_Auswahl_abfangen();
    Datensatz_anzeigen(Anzeige::Teilweise);
}

void TForm_Import::Bt_sel_ImportClick() { Texte_suchen_Import(Ed_Kennung->text()); }

// Deletes nothing itself, but opens the window Form_Alles_Loeschen.
void TForm_Import::Bt_sel_loeschenClick() { Form_Alles_Loeschen->Oeffnen(); }

void TForm_Import::Maske_schliessen()
{
    // The next opening starts without sub-folders, so they must be ticked, and warned about,
    // again. The collected file list is kept.
    CheckBox_mit_Unterordner->setChecked(false);
    hide();
}
