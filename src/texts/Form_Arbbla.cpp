/*
 * Holds one text in a separate window so that it can be edited while the text window goes on
 * showing others. Opening copies the title, text, hints and link into the sheet and notes the
 * text's id together with its database. Saving writes the sheet back under that id, or offers to
 * store it as a new text when the id no longer applies. Closing empties the sheet, and the empty
 * title and text are what allow the next opening to fill it. Keys and mouse movements over the
 * fields and buttons pass through one event filter.
 */
#include "texts/Form_Arbbla.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "datastore/Textzeile.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "texts/Als_neuer_Text.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/Text_speichern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Null until the window is created; the text window tests for this when it colours its fields.
TForm_Arbbla* Form_Arbbla = nullptr;

namespace {

// Panels kept below the visible area until needed.
constexpr int Ausser_Sicht = 2110;

// Qt accepts only point sizes above zero, so shrinking stops at 1.
void Schriftgroesse_setzen(QWidget* w, int punkte)
{
    QFont f = w->font();
    f.setPointSize(qMax(1, punkte));
    w->setFont(f);
}

} // namespace

// Builds the fields by hand and connects them. The places given here suit the starting size;
// Arbbla_Felder_Groesse later adapts the title, text and hint fields to the window.
TForm_Arbbla::TForm_Arbbla(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Arbbla");
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    resize(744, 780);

    auto* titel = Baustein<QLabel>(this, "Label1", QRect(10, 10, 50, 22), "Titel:");
    Schriftfarbe_setzen(titel, Farbe_Blau);
    Ed_Arbla_Titel = Baustein<QLineEdit>(this, "Ed_Arbla_Titel", QRect(65, 8, 654, 26));
    QFont fett = Ed_Arbla_Titel->font();
    fett.setBold(true);
    Ed_Arbla_Titel->setFont(fett);
    Bt_ArbBla_speichern_beenden =
        Baustein<QPushButton>(this, "Bt_ArbBla_speichern_beenden", QRect(65, 38, 200, 26), "Speichern und Beenden");
    Bt_ArbBla_abbrechen =
        Baustein<QPushButton>(this, "Bt_ArbBla_abbrechen", QRect(270, 38, 220, 26), "Ohne zu Speichern abbrechen...");
    Bt_Arbbla_Schrift_groesser = Baustein<QPushButton>(this, "Bt_Arbbla_Schrift_groesser", QRect(500, 38, 30, 26), "+");
    Bt_Arbbla_Schrift_kleiner = Baustein<QPushButton>(this, "Bt_Arbbla_Schrift_kleiner", QRect(535, 38, 30, 26), "-");
    Bt_Hilfe_Arbeitsblatt = Baustein<QPushButton>(this, "Bt_Hilfe_Arbeitsblatt", QRect(575, 38, 80, 26), "Hilfe");
    Mm_Arbla_Text = Baustein<QPlainTextEdit>(this, "Mm_Arbla_Text", QRect(5, 70, 734, 605));
    Mm_Arbla_Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Arbla_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Arbbla_Hinweise = Baustein<QPlainTextEdit>(this, "Mm_Arbbla_Hinweise", QRect(5, 683, 734, 90));
    // This field and the next lie far below the 780 pixel high window and only mirror the id and
    // link. The methods work with gehaltene_id and gehaltener_link instead.
    Ed_Arbla_ID = Baustein<QLineEdit>(this, "Ed_Arbla_ID", QRect(10, 3000, 80, 22));
    Ed_Arbla_Link = Baustein<QLineEdit>(this, "Ed_Arbla_Link", QRect(100, 3000, 200, 22));

    Pn_Erklaerung = Panel_neu(this, "Pn_Erklaerung", QRect(120, Ausser_Sicht, 560, 52), Farbe_Hellgelb);
    // The panel takes the size its two lines need in the font in force.
    auto* zeilen = new QVBoxLayout(Pn_Erklaerung);
    zeilen->setSizeConstraint(QLayout::SetFixedSize);
    zeilen->setContentsMargins(4, 4, 4, 4);
    zeilen->setSpacing(4);
    zeilen->addWidget(Beschriftung_neu(
        Pn_Erklaerung, "Lb_Erklaerung1",
        QStringLiteral(" Schrift größer oder kleiner machen. Ebenso mit [Alt] + oder [Alt]+[G]   und   "
                       "[Alt] - oder [Alt]+[K] "),
        {4, 4, 552, 20}));
    zeilen->addWidget(Beschriftung_neu(Pn_Erklaerung, "Lb_Erklaerung2",
                                       QStringLiteral(" Die Fenstergröße ist mit der Maus in einem großen Bereich "
                                                      "veränderbar "),
                                       {4, 28, 552, 20}));
    Pn_Hilfe_Arbeitsblatt =
        Panel_neu(this, "Pn_Hilfe_Arbeitsblatt", QRect(40, Ausser_Sicht, 600, 320), Farbe_Arbeitsblatt);
    MM_Hilfe_Arbeitsplatz = Memo_neu(
        Pn_Hilfe_Arbeitsblatt, "MM_Hilfe_Arbeitsplatz",
        QStringLiteral("Das Arbeitsblatt\n\nIn das Arbeitsblatt können Sie jeden beliebigen Text legen und ihn hier in "
                       "Ruhe bearbeiten, während alle anderen Funktionen des Programms weiter zur Verfügung stehen.\n\n"
                       "Mit \"Speichern und Beenden\" wird Ihr Text später in die Datenbank zurückgeschrieben; mit "
                       "\"Ohne zu Speichern abbrechen...\" verwerfen Sie die Änderungen auf dem Arbeitsblatt."),
        {8, 8, 584, 266});
    Bt_Hilfe_Arbeitsblatt_Ende = Knopf_neu(Pn_Hilfe_Arbeitsblatt, "Bt_Hilfe_Arbeitsblatt_Ende",
                                           QStringLiteral("Hilfetext schließen"), {8, 282, 180, 28});

    verbinden(Bt_ArbBla_speichern_beenden, &QPushButton::clicked, this, "Arbeitsblatt speichern",
              [this] { Arbbla_beenden_und_Text_aendern(); });
    verbinden(Bt_ArbBla_abbrechen, &QPushButton::clicked, this, "Arbeitsblatt abbrechen",
              [this] { Abbrechen_fragen(); });
    verbinden(Bt_Arbbla_Schrift_groesser, &QPushButton::clicked, this, "Schrift größer",
              [this] { Schrift_aendern(1); });
    verbinden(Bt_Arbbla_Schrift_kleiner, &QPushButton::clicked, this, "Schrift kleiner",
              [this] { Schrift_aendern(-1); });
    verbinden(Bt_Hilfe_Arbeitsblatt, &QPushButton::clicked, this, "Hilfe", [this] {
        // Moves the parked help panel into view; the handler below sends it back to its place out
        // of sight.
        Pn_Hilfe_Arbeitsblatt->move(40, 110);
        Pn_Hilfe_Arbeitsblatt->raise();
    });
    verbinden(Bt_Hilfe_Arbeitsblatt_Ende, &QPushButton::clicked, this, "Hilfetext schließen",
              [this] { Pn_Hilfe_Arbeitsblatt->move(Pn_Hilfe_Arbeitsblatt->x(), Ausser_Sicht); });

    // Keys go to the focused child and not to the window, so each of these widgets needs the
    // filter for the shared hot keys to work in it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Ed_Arbla_Titel, Mm_Arbla_Text, Mm_Arbbla_Hinweise, Bt_ArbBla_speichern_beenden,
                                         Bt_ArbBla_abbrechen, Bt_Arbbla_Schrift_groesser, Bt_Arbbla_Schrift_kleiner,
                                         Bt_Hilfe_Arbeitsblatt, MM_Hilfe_Arbeitsplatz, Bt_Hilfe_Arbeitsblatt_Ende})
        w->installEventFilter(this);
}

// An id means something only in its own database. If the sheet holds 12 and another database is
// opened, the answer is empty, so an unrelated text 12 there is not taken for the held one.
QString TForm_Arbbla::Gehaltene_Text_ID() const { return datenbank == Aktuelle_Datenbank ? gehaltene_id : QString(); }

// The first test keeps an empty id from matching an empty sheet.
bool TForm_Arbbla::Haelt_Text(const QString& text_id) const
{
    return !text_id.isEmpty() && Gehaltene_Text_ID() == text_id;
}

// Takes a text into the sheet unless it is a PGP text or the sheet is already showing. The passed
// values are copied only into an empty sheet.
void TForm_Arbbla::Arbeitsblatt_oeffnen_nn(const Textzeile& eingabe, const QString& text_id)
{
    const bool pgp = F_Text->Text_ist_PGP();
    if (pgp || isVisible()) {
        if (pgp)
            ShowMessage(QStringLiteral("Sie können eine verschlüsselte Datei nicht bearbeiten!"));
        if (!gehaltene_id.isEmpty())
            ShowMessage(QStringLiteral(
                "Das Arbeitsblatt ist bereits offen!\r\nBitte schließen Sie erst das geöffnete Arbeitsblatt"));
        return;
    }
    // One point smaller than the main text: 12 there gives 11 here.
    const int punkte = F_Text->Haupttext_Schrift().pointSize() - 1;
    for (QWidget* w : {static_cast<QWidget*>(Ed_Arbla_Titel), static_cast<QWidget*>(Mm_Arbla_Text),
                       static_cast<QWidget*>(Mm_Arbbla_Hinweise)})
        Schriftgroesse_setzen(w, punkte);
    Fenster_zeigen(this);
    F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    // A title or text left in the sheet is kept and not overwritten. The hints are not tested, so
    // hints alone do not stop the sheet from being filled.
    if (Mm_Arbla_Text->toPlainText().isEmpty() && Ed_Arbla_Titel->text().isEmpty()) {
        Ed_Arbla_Titel->setText(eingabe.rTitel);
        Mm_Arbla_Text->setPlainText(eingabe.rText);
        Mm_Arbbla_Hinweise->setPlainText(eingabe.rHinweis);
        // The id belongs to the database open now.
        gehaltene_id = text_id;
        // The sheet offers no visible field for the link, so it is kept here and handed back
        // unchanged by Blattinhalt on saving.
        gehaltener_link = eingabe.MC;
        // Without a text id no database is noted either.
        datenbank = text_id.isEmpty() ? QString() : Aktuelle_Datenbank;
        Ed_Arbla_ID->setText(text_id);
        Ed_Arbla_Link->setText(eingabe.MC);
    }
    Arbbla_Felder_Groesse();
    // Repeated now that the sheet has its id, before the record is displayed afresh.
    F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();
    Datensatz_anzeigen(Anzeige::Voll);
    raise();
    Mm_Arbla_Text->setFocus();
}

// Saves the sheet and returns to the text that was shown before. When the sheet can no longer be
// saved under its id, it is offered as a new text; if that is turned down, the sheet stays open
// with its contents.
void TForm_Arbbla::Arbbla_beenden_und_Text_aendern()
{
    Abfrage* q = Form_DB_Init->QText;
    // Noted first, since the loading and saving below can move the query to another row.
    QString gemerkt = q->AsString(Textspalte::rID);
    // The text window's words go to the text it shows.
    F_Text->Datensatz__updaten_und_Oberflaeche_bearbeiten();

    const QString id = Gehaltene_Text_ID();
    // With an empty id Text_speichern is not called at all, and the sheet goes the way of a new
    // text.
    const bool gespeichert = !id.isEmpty() && Text_speichern(Blattinhalt(id));
    if (!gespeichert) {
        if (!Als_neuen_Text_anbieten())
            return;
        // Als_neuen_Text_anbieten has just gone to the new text, so the window stays on that one
        // and not on the earlier text.
        gemerkt = Aktuelle_Text_ID;
    } else {
        Alle_Texte_laden_ID();
        // Runs only if the query lists fewer texts than the database holds; the same selection is
        // then queried again with the current text's id.
        if (q->RecordCount() < Form_DB_Init->Anzahl_Texte_gesamt())
            Texte_neu_abfragen(Sort_Alphabet, q->AsString(Textspalte::rID).toInt(), Auswahl_ID_Liste());
    }
    q->Refresh();
    // Closing displays the current record itself, so the jump to the remembered text has to come
    // after it.
    Arbeitsblatt_schliessen();
    Text_finden_ID(gemerkt, Fehlmeldung::Melden);
}

// The caller chooses the id: the held one overwrites that text, an empty one describes a text
// still to be created.
Textzeile TForm_Arbbla::Blattinhalt(const QString& id) const
{
    return {.rID = id,
            .rTitel = Ed_Arbla_Titel->text(),
            .rText = Mm_Arbla_Text->toPlainText(),
            .rHinweis = Mm_Arbbla_Hinweise->toPlainText(),
            .MC = gehaltener_link};
}

// Returns true only if a new text was stored. All texts are loaded before the search, because the
// new one need not be part of the present selection.
bool TForm_Arbbla::Als_neuen_Text_anbieten()
{
    const QString neu = Als_neuen_Text_speichern(
        QStringLiteral("Der Text dieses Arbeitsblatts ist in der geöffneten Datenbank nicht mehr vorhanden (er wurde "
                       "gelöscht, oder es ist eine andere Datenbank geöffnet).\n\nSoll der Inhalt des Arbeitsblatts "
                       "als neuer Text gespeichert werden?\n\nBei \"Nein\" bleibt das Arbeitsblatt mit Ihrem Text "
                       "offen."),
        Blattinhalt(QString()));
    if (neu.isEmpty())
        return false;
    Alle_Texte_laden();
    Text_finden_ID(neu, Fehlmeldung::Melden);
    return true;
}

void TForm_Arbbla::Abbrechen_fragen()
{
    if (Sicherheitsabfrage(QStringLiteral("Möchten Sie das Arbeitsblatt jetzt verlassen, ohne evtl. von Ihnen aktuell "
                                          "gemachte Änderungen auf diesem Arbeitsblatt zu speichern?")))
        Arbeitsblatt_schliessen();
}

// Title and text must both be emptied, or the next opening would not take over its text. The hints
// and the link may stay, as that opening replaces them.
void TForm_Arbbla::Arbeitsblatt_leeren()
{
    Mm_Arbla_Text->clear();
    Ed_Arbla_Titel->clear();
    gehaltene_id.clear();
    datenbank.clear();
    Ed_Arbla_ID->clear();
}

// The id is cleared before the record is displayed, so the text window no longer finds it held by
// the sheet.
void TForm_Arbbla::Arbeitsblatt_schliessen()
{
    Arbeitsblatt_leeren();
    QApplication::processEvents();
    hide();
    Datensatz_anzeigen(Anzeige::Voll);
}

// At the starting size of 744 by 780 the text becomes 734 by 605 and the hints begin at 70 + 605 +
// 8 = 683, as in the constructor. The 175 covers the 70 above the text, the gap of 8, the hints'
// 90 and a margin of 7.
void TForm_Arbbla::Arbbla_Felder_Groesse()
{
    Ed_Arbla_Titel->resize(width() - 90, Ed_Arbla_Titel->height());
    Mm_Arbla_Text->resize(width() - 10, height() - 175);
    Mm_Arbbla_Hinweise->setGeometry(Mm_Arbbla_Hinweise->x(), Mm_Arbla_Text->y() + Mm_Arbla_Text->height() + 8,
                                    Mm_Arbla_Text->width(), Mm_Arbbla_Hinweise->height());
}

// Steps each field from its own present size, so differences between the fields remain until one
// reaches the lower limit.
void TForm_Arbbla::Schrift_aendern(int schritt)
{
    for (QWidget* w : {static_cast<QWidget*>(Ed_Arbla_Titel), static_cast<QWidget*>(Mm_Arbla_Text),
                       static_cast<QWidget*>(Mm_Arbbla_Hinweise)})
        Schriftgroesse_setzen(w, w->font().pointSize() + schritt);
}

// Returns true when the key was used up. Only keys with Alt count, and those reach
// Speichern_wenn_geaendert before any change of font.
bool TForm_Arbbla::Taste_im_Memo(QKeyEvent* e)
{
    if (!(e->modifiers() & Qt::AltModifier))
        return false;
    Speichern_wenn_geaendert();
    // Plus and minus count only on the number pad, while G and K work from the main keys.
    const bool ziffernblock = e->modifiers() & Qt::KeypadModifier;
    if ((ziffernblock && e->key() == Qt::Key_Plus) || e->key() == Qt::Key_G) {
        Bt_Arbbla_Schrift_groesser->click();
        return true;
    }
    if ((ziffernblock && e->key() == Qt::Key_Minus) || e->key() == Qt::Key_K) {
        Bt_Arbbla_Schrift_kleiner->click();
        return true;
    }
    return false;
}

// Returning true swallows the event, false lets the widget handle it as usual. For keys the order
// matters: the memos' font keys come first, then the program's hot keys, then Tab between the
// buttons.
bool TForm_Arbbla::eventFilter(QObject* o, QEvent* e)
{
    return Fehlergrenze_Filter("Arbeitsblatt: Eingabe", [&] {
        switch (e->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            // The memos' Alt+G and Alt+K size the fonts before the hot keys see them.
            if ((o == Mm_Arbla_Text || o == Mm_Arbbla_Hinweise) && Taste_im_Memo(k)) {
                raise();
                return true;
            }
            if (programm_aufrufe().FormKeyDown(k)) {
                raise();
                return true;
            }
            raise();
            if (o == Mm_Arbla_Text || o == Mm_Arbbla_Hinweise)
                return Taste_im_Memo(k);
            // Tab runs from the save button to the cancel button and from there into the text,
            // passing over the other buttons.
            if (k->key() == Qt::Key_Tab && o == Bt_ArbBla_speichern_beenden) {
                Bt_ArbBla_abbrechen->setFocus();
                return true;
            }
            if (k->key() == Qt::Key_Tab && o == Bt_ArbBla_abbrechen) {
                Mm_Arbla_Text->setFocus();
                return true;
            }
            return false;
        }
        case QEvent::Enter:
            if (o == Bt_Arbbla_Schrift_groesser || o == Bt_Arbbla_Schrift_kleiner) {
                // The panel is parked out of sight at the start; the first hover brings it here,
                // over the upper part of the text.
                Pn_Erklaerung->move(120, 88);
                Pn_Erklaerung->raise();
            } else if (o == Mm_Arbla_Text || o == Mm_Arbbla_Hinweise) {
                raise();
            }
            return false;
        case QEvent::Leave:
            if (o == Bt_Arbbla_Schrift_groesser || o == Bt_Arbbla_Schrift_kleiner)
                Mm_Arbla_Text->raise();
            return false;
        default:
            return false;
        }
    });
}

// Handles keys only when no child has the focus. Otherwise the filter has offered them to
// FormKeyDown already, and a hot key would run twice.
void TForm_Arbbla::keyPressEvent(QKeyEvent* e)
{
    // A key a component passed on was seen by the preview already.
    const bool gesehen = focusWidget() && focusWidget() != this;
    if (!gesehen)
        Fehlergrenze("Arbeitsblatt: Taste", [&] {
            programm_aufrufe().FormKeyDown(e);
            raise();
        });
    QWidget::keyPressEvent(e);
}

void TForm_Arbbla::closeEvent(QCloseEvent* e)
{
    // A hidden sheet has nothing to lose and may close without a question.
    if (!isVisible()) {
        e->accept();
        return;
    }
    // The frame never closes the worksheet: the question decides.
    e->ignore();
    // After a yes Arbeitsblatt_schliessen hides the window itself, so the event can stay ignored
    // in either case.
    Fehlergrenze("Arbeitsblatt abbrechen", [this] { Abbrechen_fragen(); });
}

// Qt holds back the event for the resize in the constructor until the window is shown, so the
// fields exist by the time they are placed.
void TForm_Arbbla::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Fehlergrenze("Arbeitsblatt: Größe", [this] { Arbbla_Felder_Groesse(); });
}
