// What other windows ask of the text window: a few narrow routines instead of its widgets.
#include "datastore/Angezeigter_Text.h"
#include "datastore/Globale_Routinen.h"
#include "platform/Beschriftung.h"
#include "platform/Desktop.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "texts/F_Text.h"
#include "texts/Feld_setzen.h"
#include "texts/Form_Arbbla.h"

#include <QTextCursor>

// Through Feld_setzen, setting the text the memo already shows keeps the caret and the undo
// history, both of which setPlainText would reset.
void TF_Text::Haupttext_setzen(const QString& text) { Feld_setzen(NMemoText, text); }

QFont TF_Text::Haupttext_Schrift() const { return NMemoText->font(); }
void TF_Text::Haupttext_Schrift_setzen(const QFont& f) { NMemoText->setFont(f); }

QString TF_Text::Wort_am_Cursor() const { return Wort_extrahieren(NMemoText, NMemoText->textCursor().position()); }

void TF_Text::Fragmentsuche_am_Cursor() { Wortfragmentsuche(Wort_am_Cursor()); }

void TF_Text::Haupttext_Auswahl_aufheben()
{
    QTextCursor c = NMemoText->textCursor();
    c.clearSelection();
    // textCursor hands out a copy, so clearing the selection shows only once the copy is set back.
    NMemoText->setTextCursor(c);
}

// At most one of the two memos has the keyboard focus, so at most one link is opened; with the
// focus elsewhere nothing happens.
void TF_Text::Link_am_Cursor_oeffnen()
{
    for (QPlainTextEdit* memo : {NMemoText, NMemoHinweis})
        if (memo->hasFocus())
            Desktop_oeffnen(URL_extrahieren(memo, memo->textCursor().position()));
}

// An offset from the window's own corner: a window at 200, 100 asked for 50, 40 gives 250, 140.
// Other windows use it to open beside this one.
QPoint TF_Text::Ort_versetzt(int dx, int dy) const { return QPoint(x() + dx, y() + dy); }

QString TF_Text::Pin() const { return Ed_PinMe->text(); }
void TF_Text::Pin_setzen(const QString& pin) { Ed_PinMe->setText(pin); }

void TF_Text::Datenbank_nennen()
{
    Top_Info(Titelart::Datenbank);
    Datenbank_im_Hinweis_nennen();
}

void TF_Text::Datensatz_angezeigt_melden() { emit Datensatz_angezeigt(); }

// Shows the bare value of Aktuelle_Datenbank, whereas Zeige_Pfad passes it through
// Statuszeile_Datenbank first.
void TF_Text::Datenbank_im_Hinweis_nennen() { Statuszeile_setzen(Aktuelle_Datenbank); }

void TF_Text::Speicheranzeige_faerben(quint32 bbggrr) { Hintergrund_setzen(Pn_Gespeichert2, bbggrr); }

// Works in two layers: the focused field turns pale green, then the warning colours for a PGP text
// or one open in the worksheet cover that. It only adds colours; Eingabefelder_Grundfarben takes
// them away again.
void TF_Text::Eingabefelder_faerben()
{
    for (QWidget* w :
         {static_cast<QWidget*>(NEditTitel), static_cast<QWidget*>(NMemoText), static_cast<QWidget*>(NMemoHinweis)})
        if (w->hasFocus())
            Hintergrund_setzen(w, Farbe_Blassgruen);
    // The worksheet pointer starts as null, so it is tested here. The check for an empty id below
    // keeps "no text in the worksheet" from matching "no current text".
    const QString arbla_id = Form_Arbbla ? Form_Arbbla->Offene_Text_ID() : QString();
    if (zustand.text_ist_pgp || (!arbla_id.isEmpty() && arbla_id == Aktuelle_Text_ID)) {
        Hintergrund_setzen(NEditTitel, Farbe_Rot);
        Schriftfarbe_setzen(NEditTitel, Farbe_Gelb);
        for (QWidget* w : {NMemoText, NMemoHinweis})
            Hintergrund_setzen(w, Farbe_Blassrosa);
    }
}

// The memos need only their background reset, because the colouring above changes the font colour
// of the title alone.
void TF_Text::Eingabefelder_Grundfarben()
{
    Schriftfarbe_setzen(NEditTitel, Farbe_Titel_Schrift);
    for (QWidget* w :
         {static_cast<QWidget*>(NEditTitel), static_cast<QWidget*>(NMemoText), static_cast<QWidget*>(NMemoHinweis)})
        Hintergrund_setzen(w, Farbe_Textfelder);
}

// Replaces what the title and text fields hold, so input still needed must be stored before this
// call.
void TF_Text::Abschied_zeigen(const QString& titel, const QString& text)
{
    Hintergrund_setzen(NEditTitel, Farbe_Blassgruen);
    Hintergrund_setzen(NMemoText, Farbe_Blassgruen);
    NEditTitel->setText(titel);
    NMemoText->setPlainText(text);
}

void TF_Text::Recallfeld_zeigen(const QString& text, quint32 bbggrr)
{
    Ed_Recall->setText(text);
    Hintergrund_setzen(Ed_Recall, bbggrr);
}

void TF_Text::Markerfeld_zeigen(const QString& text, quint32 bbggrr)
{
    Hintergrund_setzen(Ed_Marker, bbggrr);
    Ed_Marker->setText(text);
}

std::optional<QDate> TF_Text::Datum_waehlen(const QDate& start) { return dialoge().Datum_waehlen(Kalender, start); }

void TF_Text::Tooltip_Anzeige_zeigen(bool an)
{
    Hintergrund_setzen(PnTooltipsanzeige, an ? Farbe_Tooltips_an : Farbe_Tooltips_aus);
    Schriftfarbe_setzen(PnTooltipsanzeige, an ? Farbe_Blau : Farbe_Weiss);
    Beschriftung_setzen(PnTooltipsanzeige, an ? " Tooltips sind an " : " Tooltips sind aus ");
}

// A label that holds no number, an empty one included, counts as zero: "7" becomes 8, while "" or
// "abc" becomes 1.
void TF_Text::Haeufigkeit_hochzaehlen()
{
    bool zahl = false;
    const int n = LB_X2_Haeufigkeit->text().trimmed().toInt(&zahl);
    LB_X2_Haeufigkeit->setText(QString::number(zahl ? n + 1 : 1));
}

void TF_Text::Auswahl_heben() { Pn_Auswahl->raise(); }

void TF_Text::Andere_Rubrik_freigeben(bool an) { BtAndereRubrik->setEnabled(an); }

// Sets the upper limit to 4000 pixels each way, replacing any smaller maximum set before.
void TF_Text::Ohne_Groessengrenze()
{
    setMaximumHeight(4000);
    setMaximumWidth(4000);
}
