// The five search edits of the list window and the buttons "UND" and "ODER".
#include "lists/FGrd.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Datenbank.h"
#include "datastore/Einstellungswerte.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Form_Haeufige_Suchworte.h"
#include "lists/Listen_Aufrufe.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/Wortsuchen.h"
#include "lists/logik/Suchmuster.h"
#include "platform/DatenGrid.h"
#include "platform/Dialoge.h"
#include "platform/Digests.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Transaktion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>
#include <utility>

namespace {

// These hints are UTF-8 text with umlauts, so the Enter branch of Suchfeld_Ereignis turns them
// into QString with fromUtf8 before showing them.
const char* const Tip_Titel = "Tip für Ihre Titelsuche: [Alt+T]->(Ihre Titel-Liste erhält den Focus) ... und dann "
                              "einfach Tastatur-Eingabe des Titels zur Eingrenzung Ihrer Suche";
const char* const Tip_Schlagwort = "Tip für Ihre Schlagwortsuche: [Alt+S]->(Ihre Schlagwort-Liste erhält den Focus) "
                                   "... und dann einfach Tastatur-Eingabe des Schlagworts zur Eingrenzung Ihrer Suche";
const char* const Tip_Volltext = "Eingabefeld zur Volltextsuche   Ein Doppelklick leert das Feld";

// Hands the events of the search edits to the window, under the error boundary.
class Suchfeld_Filter : public QObject {
public:
    // The parent owns the filter, so nobody deletes it by hand.
    Suchfeld_Filter(QObject* eltern, std::function<bool(QLineEdit*, QEvent*)> ereignis)
        : QObject(eltern), ereignis(std::move(ereignis))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // An object that is not a line edit gives false and goes its normal way. For an edit, true
        // from the handler swallows the event before the edit sees it.
        auto* feld = qobject_cast<QLineEdit*>(o);
        return feld && Fehlergrenze_Filter("Eingabe im Suchfeld", [&] { return ereignis(feld, e); });
    }

private:
    std::function<bool(QLineEdit*, QEvent*)> ereignis;
};

bool Ist_Return(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

// The hidden switches of the keyword filter edit.
void Groessenbegrenzung(bool ohne, const char* meldung)
{
    // The flag is set first, so that the reload, the settings file and the menu flag below all run
    // with the new state. The message comes last, when the switch is complete.
    Ohne_Groessenbegrenzung_setzen(ohne);
    aufrufe().Schlagworte_laden();
    aufrufe().Ini_Datei_schreiben();
    aufrufe().Flag_Constraints_einstellen();
    ShowMessage(meldung);
}

} // namespace

void TFGrd::Suchfelder_verbinden()
{
    // One filter serves all five edits and tells them apart by the pointer it hands on. Its parent
    // is the window, which the lambda captures, so it does not outlive the window's QObject part.
    auto* filter = new Suchfeld_Filter(this, [this](QLineEdit* feld, QEvent* e) { return Suchfeld_Ereignis(feld, e); });
    for (QLineEdit* e : {EditSuchTitel, EdSuch1_n, EdSuch2_n, Ed_SuchSchlagw, Ed_SuchRubrik})
        e->installEventFilter(filter);
    // textChanged also fires when code sets or clears the field, not just on typing. The window of
    // frequent words may not exist at that moment, hence the null check.
    verbinden(EdSuch1_n, &QLineEdit::textChanged, this, "Suchwort übernehmen", [this] {
        if (!Form_Haeufige_Suchworte)
            return;
        Form_Haeufige_Suchworte->Suchwort_uebernehmen(EdSuch1_n->text());
    });
    verbinden(BtUndverkn, &QPushButton::clicked, this, "UND-Suche", &TFGrd::BtUndverknClick);
    verbinden(BtODERVerkn, &QPushButton::clicked, this, "ODER-Suche", &TFGrd::BtODERVerknClick);
    verbinden(BtNeuSchlagw, &QPushButton::clicked, this, "Neues Schlagwort",
              [this] { aufrufe().Schlagwort_neu(Ed_SuchSchlagw->text()); });
    // The ids and names are read at the click, from the rows on which the keyword and text queries
    // stand at that time.
    verbinden(BtSchlagwverknuepfen1, &QPushButton::clicked, this, "Schlagwort zuordnen", [] {
        Abfrage* schlag = Form_DB_Init->QSchlag;
        aufrufe().Schlagwort_zuordnen(schlag->AsString("rId"), schlag->AsString("rSchlagw"), Aktuelle_Text_ID,
                                      Form_DB_Init->QText->AsString(Textspalte::rTitel), SW_Herkunft::Schlagwortliste,
                                      Rueckfrage::Mit, Textschlagworte::Neu_zeigen);
    });
    verbinden(BtNeuRubrik, &QPushButton::clicked, this, "Neue Rubrik",
              [this] { aufrufe().Rubrik_neu(Ed_SuchRubrik->text()); });
    verbinden(Bt_Rubrik_verknuepfen, &QPushButton::clicked, this, "Rubrik zuordnen", [] {
        Abfrage* rubrik = Form_DB_Init->QRubrik;
        aufrufe().Rubrik_zuordnen(rubrik->AsString("rId"), rubrik->AsString("rRubrik"));
    });
}

// Only Return and Space pressed in the keyword or category edit give true; in every other case the
// edit still handles the event itself. The field is one of the five connected edits, so a final
// else after title, full text and keyword means the category edit.
bool TFGrd::Suchfeld_Ereignis(QLineEdit* feld, QEvent* e)
{
    Listen_Aufrufe& a = aufrufe();
    const bool titel = feld == EditSuchTitel;
    const bool volltext = feld == EdSuch1_n || feld == EdSuch2_n;
    const bool schlagwort = feld == Ed_SuchSchlagw;
    const bool rubrik = feld == Ed_SuchRubrik;
    switch (e->type()) {
    case QEvent::KeyPress: {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // The press is noted here because the title search acts on the release, which asks
        // Losgelassen about this key first.
        if (titel)
            Gedrueckte_Tasten.Gedrueckt(feld, k);
        if (feld == EdSuch2_n && Ist_Return(k))
            BtUndverknClick();
        if (!schlagwort && !rubrik)
            return false;
        if (schlagwort)
            a.SW_Knopf_Zustand();
        // Return takes the typed text as a new keyword or category, as the button beside the edit
        // does, and the edit does not get the key.
        if (Ist_Return(k)) {
            if (schlagwort)
                a.Schlagwort_neu(feld->text());
            else
                a.Rubrik_neu(feld->text());
            return true;
        }
        // Space is a jump to the list, so it cannot be typed into these two edits.
        if (k == Qt::Key_Space) {
            raise();
            DatenGrid* liste = schlagwort ? DBGridSchlagwort : DBGridRubrik;
            if (schlagwort)
                GridSchlagwort_Focus_geben();
            else
                GridRubrik_Focus_geben();
            // The colours follow the focus call, so they replace whatever that routine has painted
            // and show that the focus came from the search edit.
            Hintergrund_setzen(liste, Farbe_Liste_von_Suchfeld);
            Schriftfarbe_setzen(liste, Farbe_Blau);
            // This clear does not filter the list anew, because filtering hangs on the key release
            // below and not on the text change.
            feld->clear();
            return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto* taste = static_cast<QKeyEvent*>(e);
        // A held key sends repeated releases. Skipping them means that holding a letter for ten
        // characters leads to one query, at the real release.
        if (taste->isAutoRepeat())
            return false;
        const int k = taste->key();
        if (titel) {
            // A release can arrive without its press, for example when a shortcut moved the focus
            // here while the key was down. Such a release must not start a search.
            if (!Gedrueckte_Tasten.Losgelassen(feld, k))
                return false;
            if (k == Qt::Key_Up) {
                EdSuch1_n->setFocus();
                Grid_und_Memo_Farben_reset();
            } else if (k == Qt::Key_Down) {
                GridTitel_Focus_geben();
            } else {
                // Any key other than Up and Down ends here, even one that leaves the text
                // unchanged, and runs the title query again.
                TitelvonBuchstabensuchen_n();
            }
        } else if (volltext) {
            // Full-text search waits for Return, while the title, keyword and category edits react
            // to each key released.
            if (k == Qt::Key_Down)
                EditSuchTitel_Focus_setzen();
            else if (Ist_Return(k))
                Wortsuche(feld->text());
        } else if (k == Qt::Key_Down) {
            if (schlagwort)
                GridSchlagwort_Focus_geben();
            else
                GridRubrik_Focus_geben();
        } else if (schlagwort) {
            // Two exact words act as switches. The first gives an = true, so Groessenbegrenzung
            // gets false and the limit applies; the second gives true and lifts it. The word is
            // compared before the clear, since the field is empty afterwards.
            if (feld->text() == "bq7tm" || feld->text() == "hx3fd") {
                const bool an = feld->text() == "bq7tm";
                feld->clear();
                Groessenbegrenzung(!an, an ? "Constraints aktiv" : "Constraints INaktiv");
            }
            // The text is read anew, so after a switch the filter gets the emptied field and not
            // the switch word.
            a.Schlagworte_filtern(feld->text());
        } else {
            a.Rubriken_filtern(feld->text());
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (titel) {
            TitelvonBuchstabensuchen_n();
            EditSuchTitel_Focus_setzen();
        } else if (schlagwort) {
            Ed_SuchSchlagw_Focus_setzen();
        } else if (rubrik) {
            EditSuchRubrik_Focus_setzen();
        }
        return false;
    // Qt sends another MouseButtonRelease after a double click, so the release branch above then
    // runs once more, with the text the field has by that time.
    case QEvent::MouseButtonDblClick:
        if (titel)
            a.Texte_neu_abfragen(Sort_Alphabet, 0, "0");
        else if (volltext)
            feld->clear();
        else if (schlagwort)
            a.Schlagworte_laden_und_finden("");
        else
            a.Rubriken_laden_und_finden("");
        return false;
    case QEvent::FocusIn:
        // Key presses noted before the focus came are dropped, so an old press cannot be paired
        // with a new release.
        if (titel)
            Gedrueckte_Tasten.Vergessen(feld);
        else if (schlagwort)
            a.SW_Knopf_Zustand();
        else if (rubrik)
            a.Rubrik_Knopf_Zustand();
        return false;
    case QEvent::Enter:
        if (titel) {
            Pn_Warnung->hide();
            a.Zeige_Pfad("", QString::fromUtf8(Tip_Titel));
        } else if (volltext) {
            a.Zeige_Pfad("", QString::fromUtf8(Tip_Volltext));
            Lb_Warnung_betreten(feld == EdSuch1_n ? QStringLiteral("Eingabefeld zur Volltextsuche")
                                                  : QStringLiteral("Eingabefeld zur Volltextsuche: \"Oder\"/\"Und\" "
                                                                   "- Verknüpfung"),
                                Warnart::Hinweis);
            // Moving the mouse over a full-text edit is enough to give it the keyboard focus; no
            // click is needed.
            feld->setFocus();
        } else if (schlagwort) {
            a.Zeige_Pfad("", QString::fromUtf8(Tip_Schlagwort));
        }
        return false;
    case QEvent::Leave:
        if (volltext)
            Pn_Warnung->hide();
        // The category edit shows no hint on Enter, so it has none to take away here.
        if (!rubrik)
            a.Zeige_Pfad("", "");
        return false;
    default:
        return false;
    }
}

// Replaces the statement of QText, the query behind the shown text, with a search for titles that
// begin with the typed text. No hit leads back to the full list, so the user is not left with an
// empty one.
void TFGrd::TitelvonBuchstabensuchen_n()
{
    Abfrage* q = Form_DB_Init->QText;
    {
        // The block ends the transaction before a record is shown or a message waits for the user.
        // If the query throws, the commit is not reached.
        Transaktion t(*q->Connection());
        q->Close();
        q->SQL_Clear();
        q->SQL_Add("SELECT * FROM tText");
        // In SQL the escape sign is a single backslash, which lets a pattern contain a literal %
        // or _. The pattern is bound as a parameter, so a quote in the title cannot break the
        // statement.
        q->SQL_Add("WHERE rTitel like :Eing ESCAPE '\\'");
        // UPPER keeps titles that differ only in case together; a plain binary order would put
        // "Zug" before "abend".
        q->SQL_Add("ORDER BY UPPER(rTitel)");
        q->ParamByName("Eing", Muster_beginnt(EditSuchTitel->text()));
        q->Open();
        t.commit();
    }
    if (q->RecordCount() > 0) {
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
        Hintergrund_setzen(EditSuchTitel, Farbe_Weiss);
        return;
    }
    ShowMessage(
        QStringLiteral("Einen Text-Titel mit Ihren Vorgaben gibt es nicht!\r\n\r\nEs werden deshalb wieder alle "
                       "Datensätze angezeigt!!"));
    aufrufe().Alle_Texte_laden();
}

// Passes both words straight on; the special words of the UND button have no effect here.
void TFGrd::BtODERVerknClick() { Zwei_Worte_Suche(EdSuch1_n->text(), EdSuch2_n->text(), Wortverknuepfung::Oder); }

// Also reached by Return in the second search edit. Three exact, case-sensitive words in the first
// edit start special actions; any other text goes to the two-word search.
void TFGrd::BtUndverknClick()
{
    const QString wort = EdSuch1_n->text();
    if (wort == "plomvariksute") {
        ShowMessage("zzzz");
        aufrufe().Textfenster_ohne_Groessengrenze();
        EdSuch1_n->clear();
    } else if (wort == "Trom_kelvas") {
        ShowMessage(SHA1_Datei(Programmordner + "REZA_Handbuch.pdf"));
        EdSuch1_n->clear();
    } else if (wort == "Wendux") {
        // Like every switch of the database: the shown text is stored and the
        // call statistics stop first.
        Aufrufstatistik_aus();
        aufrufe().Datensatz__updaten_und_Oberflaeche_bearbeiten();
        Form_DB_Init->ZConn1->Disconnect();
        Form_DB_Init->ZWords->Disconnect();
        // One that cannot be opened (held by another program) leaves the current one open.
        aufrufe().Datenbank_pruefen_und_oeffnen(Datei_Demo_DB);
        // Keys and display are set up after the opening, because both must work on the database
        // that is open now.
        aufrufe().Autokeys_DB_initialisieren();
        aufrufe().Datensatz_anzeigen(Anzeige::Teilweise);
    } else {
        Zwei_Worte_Suche(wort, EdSuch2_n->text(), Wortverknuepfung::Und);
    }
}
