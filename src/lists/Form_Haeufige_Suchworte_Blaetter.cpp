// Form_Haeufige_Suchworte: the nine keyword sheets and their files.
#include "lists/Form_Haeufige_Suchworte.h"

#include "datastore/Globale_Routinen.h"
#include "datastore/Sicherung_Kopie.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/logik/Blattdateien.h"
#include "platform/Datum.h"
#include "platform/Dialoge.h"
#include "platform/Fenster_zeigen.h"
#include "platform/Uhr.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

// Keeps the nine keyword sheets in step with their text files and hands words and whole sheets to
// other parts of the program. Loading and saving walk through Blaetter() and count along, so a
// sheet's position decides its file. Failures are collected and reported in one message after the
// loop. The copy for the database only fills the entry form, and the user does the saving there.
QString TForm_Haeufige_Suchworte::Blattwort(QPlainTextEdit* memo)
{
    // With a selection this is its start, whichever end the caret is on: a selection from 12 to 17
    // passes 12.
    return aufrufe().Wort_extrahieren(memo, memo->textCursor().selectionStart());
}

void TForm_Haeufige_Suchworte::Keywords_laden()
{
    QStringList fehler;
    int nummer = 0;
    for (QPlainTextEdit* memo : Blaetter()) {
        // The number is raised before any continue, so a skipped sheet does not shift the files of
        // those after it.
        const QString pfad = Pfad_Keywords + Blatt_Dateiname(++nummer);
        // A file that does not exist is no error; its sheet stays as it is.
        if (!QFile::exists(pfad))
            continue;
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            fehler << pfad;
            continue;
        }
        memo->setPlainText(Blattzeilen(QString::fromUtf8(f.readAll())).join('\n'));
    }
    if (!fehler.isEmpty())
        ShowMessage(QStringLiteral("Diese Schlüsselwort-Blätter konnten nicht gelesen werden:\n\n")
                    + fehler.join('\n'));
}

bool TForm_Haeufige_Suchworte::Keywords_speichern()
{
    QStringList fehler;
    int nummer = 0;
    for (QPlainTextEdit* memo : Blaetter()) {
        const QString pfad = Pfad_Keywords + Blatt_Dateiname(++nummer);
        // A failure does not end the loop, so the remaining sheets are still written.
        if (!Zeilen_sicher_speichern(Blatt_als_Zeilen(memo->toPlainText()), pfad))
            fehler << pfad;
    }
    if (!fehler.isEmpty())
        ShowMessage(QStringLiteral("Diese Schlüsselwort-Blätter konnten nicht gespeichert werden:\n\n")
                    + fehler.join('\n'));
    return fehler.isEmpty();
}

void TForm_Haeufige_Suchworte::Wort_ins_Keywort_Blatt_eintragen(const QString& wort)
{
    // With no current page the index is -1, and value() falls back to the first sheet.
    QPlainTextEdit* memo = Blaetter().value(PageControl1->currentIndex(), M_Key1);
    memo->setPlainText(wort + "   " + memo->toPlainText());
    Fenster_zeigen(this);
}

void TForm_Haeufige_Suchworte::Zu_Key_PopUp(QPlainTextEdit* memo)
{
    Menuewort = Blattwort(memo);
    Mn_Key_zeigen_Keywort->setText("\"" + Menuewort + "\" ist Ihr angewähltes Wort");
    // Words of one or two characters open no menu, though Menuewort has already been replaced.
    if (Menuewort.size() > 2)
        aufrufe().Popup_oeffnen(Popup_Keywords);
}

QString TForm_Haeufige_Suchworte::Keywords_in_DB_sichern(const QString& text, const QString& name)
{
    // A sheet holding a single character is left out as well.
    if (text.size() <= 1)
        return QString();
    return "\n--------------   " + name + ":\n" + text + "\n";
}

void TForm_Haeufige_Suchworte::Keyword_Blatt_in_DB_sichern()
{
    aufrufe().Neueingabe_Maske_zeigen();
    const QString jetzt = Datum_formatieren("dd.mm.yyyy tt", uhr().jetzt());
    // Each sheet is a part of its own.
    QString text;
    int nummer = 0;
    // Skipped sheets are counted too: if sheet 2 is empty, "Blatt1" is followed by "Blatt3".
    for (QPlainTextEdit* blatt : Blaetter())
        text += Keywords_in_DB_sichern(blatt->toPlainText(), "Blatt" + QString::number(++nummer));
    text += "\n\n  ++++  Ende  ++++  \n";
    aufrufe().Neueingabe_Maske_fuellen("Schlüsselworte - Keywords   ( " + jetzt + " )", text,
                                       "\n  Datensicherung aller aktuell gespeicherten Schlüsselworte vom: " + jetzt);
    // Nothing is stored until the user presses the save button.
    aufrufe().Maske_Speichern_fokussieren();
}
