/*
 * Merges two keywords, with a visible text field and a hidden id field for each side. A click into
 * a coloured field copies id and text from the current row of QSchlag, and the changed text starts
 * a check that switches the ok button. The ok button hands both ids and texts to the merging
 * method, which checks, asks, merges and reloads the keyword list. After a merge the kept keyword
 * is looked up again, its texts are listed and the window hides; otherwise it stays open for
 * another choice.
 */
#include "texts/Form_SW_verbinden.h"

#include "datastore/Form_DB_Init.h"
#include "datastore/Listen_laden.h"
#include "lists/FGrd.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "texts/Schlagworte.h"
#include "texts/daten/Schlagwort_Anweisungen.h"

#include <QMouseEvent>

TForm_SW_verbinden* Form_SW_verbinden = nullptr;

namespace {

// Turns an outcome into the message for the user. Erledigt has nothing to explain and leaves the
// switch for the empty string, so callers ask for a reason only after another outcome.
QString Grund(Zusammenfuehrung z)
{
    switch (z) {
    case Zusammenfuehrung::Defaulteintrag:
        return "Defaulteintrag! - Änderung nicht möglich!";
    case Zusammenfuehrung::Gleiche_ID:
        return "Das angewählte Schlagwort kann nicht \"mit sich selbst\" zusammengeführt werden!";
    case Zusammenfuehrung::Fehlt:
        return "Eines der beiden Schlagworte gibt es nicht mehr.\nBitte wählen Sie beide Schlagworte neu aus.";
    case Zusammenfuehrung::Erledigt:
        break;
    }
    return {};
}

} // namespace

TForm_SW_verbinden::TForm_SW_verbinden(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_SW_verbinden");
    setWindowTitle(QStringLiteral("Zwei Schlagworte zu einem verbinden"));
    resize(600, 125);

    MmZus = Memo_neu(this, "MmZus",
                     "Das Schlagwort im grünen Feld bleibt erhalten, das Schlagwort im roten Feld wird gelöscht.\n"
                     "Alle Textverknüpfungen des roten Schlagworts gehen auf das grüne über.\n"
                     "Ein Klick in ein Feld übernimmt das in der Schlagwortliste angewählte Schlagwort.",
                     QRect(5, 5, 290, 115));
    Ed_Zus_bleibt = Feld_neu(this, "Ed_Zus_bleibt", QRect(305, 8, 290, 24), true);
    Hintergrund_setzen(Ed_Zus_bleibt, Farbe_Hellgruen);
    Ed_SW_verschwindet = Feld_neu(this, "Ed_SW_verschwindet", QRect(305, 40, 290, 24), true);
    Hintergrund_setzen(Ed_SW_verschwindet, Farbe_Rot);
    BtZusok = Knopf_neu(this, "BtZusok", "ok", QRect(305, 80, 140, 30));
    BtZusokabbrechen = Knopf_neu(this, "BtZusokabbrechen", "Abbrechen", QRect(455, 80, 140, 30));
    // The id fields lie at y 500 in a window 125 high and are hidden too; they only carry the ids
    // from the choice to the merge.
    Ed_SW_ID_bleibt = Feld_neu(this, "Ed_SW_ID_bleibt", QRect(305, 500, 80, 24), true);
    Ed_SW_ID_zusammengefuehrt = Feld_neu(this, "Ed_SW_ID_zusammengefuehrt", QRect(395, 500, 80, 24), true);
    Ed_SW_ID_bleibt->hide();
    Ed_SW_ID_zusammengefuehrt->hide();
    BtZusok->setEnabled(false);

    // The check hangs on textChanged, which setText also triggers, so it runs although the fields
    // are filled by code. Setting the same text again does not trigger it.
    for (QLineEdit* e : {Ed_Zus_bleibt, Ed_SW_verschwindet}) {
        e->installEventFilter(this);
        verbinden(e, &QLineEdit::textChanged, this, "Schlagworte verbinden prüfen", [this] { SW_verbinden_Meldung(); });
    }
    verbinden(BtZusok, &QPushButton::clicked, this, "Schlagworte verbinden", &TForm_SW_verbinden::BtZusokClick);
    verbinden(BtZusokabbrechen, &QPushButton::clicked, this, "Schlagworte verbinden abbrechen",
              &TForm_SW_verbinden::Form_SW_verbinden_unsichtbar_machen);
}

// Reacts to the release of the mouse button in one of the two fields. It returns false after
// copying, so the field still handles the click itself.
bool TForm_SW_verbinden::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonRelease || (o != Ed_Zus_bleibt && o != Ed_SW_verschwindet))
        return QWidget::eventFilter(o, e);
    return Fehlergrenze_Filter("Schlagwort übernehmen", [&] {
        // The keyword chosen in the list window's keyword list.
        Abfrage* q = Form_DB_Init->QSchlag;
        // The id is set before the text, because setting the text runs SW_verbinden_Meldung at
        // once and that may open a message; by then id and text must belong together.
        const bool bleibt = o == Ed_Zus_bleibt;
        (bleibt ? Ed_SW_ID_bleibt : Ed_SW_ID_zusammengefuehrt)->setText(q->AsString("rId"));
        (bleibt ? Ed_Zus_bleibt : Ed_SW_verschwindet)->setText(q->AsString("rSchlagw"));
        return false;
    });
}

void TForm_SW_verbinden::Oeffnen_mit_bleibendem(const QString& schlagwort_id, const QString& schlagwort)
{
    // The red side is emptied before the green one is filled. In the other order, a kept keyword
    // equal to the one left in the red field from last time would bring up the "mit sich selbst"
    // message while opening.
    Ed_SW_ID_zusammengefuehrt->clear();
    Ed_SW_verschwindet->clear();
    Ed_SW_ID_bleibt->setText(schlagwort_id);
    Ed_Zus_bleibt->setText(schlagwort);
    if (FGrd)
        move(FGrd->Platz_neben_Schlagwortliste(this, FGrd->pos() + QPoint(300, 40)));
    Fenster_zeigen(this);
    Ed_SW_verschwindet->setFocus();
}

// Starts from an enabled button and lets each check take that back, so a valid choice after a
// refused one frees the button again. Both checks run, and two messages can follow each other.
void TForm_SW_verbinden::SW_verbinden_Meldung()
{
    BtZusok->setEnabled(true);
    if (Ed_Zus_bleibt->text() == Ed_SW_verschwindet->text()) {
        BtZusok->setEnabled(false);
        ShowMessage(Grund(Zusammenfuehrung::Gleiche_ID));
    }
    // After a click this row is the keyword just copied, since eventFilter reads the same QSchlag.
    if (Form_DB_Init->QSchlag->AsString("rId") == "1") {
        BtZusok->setEnabled(false);
        ShowMessage(Grund(Zusammenfuehrung::Defaulteintrag));
    }
}

int TForm_SW_verbinden::SW_zusammenfuehren_performen(const QString& verschwindet_id, const QString& bleibt_id,
                                                     const QString& verschwindet, const QString& bleibt)
{
    Verbindung& v = *Form_DB_Init->ZConn1;
    // The ids decide, whatever the fields show.
    const qint64 alt = verschwindet_id.toLongLong(), neu = bleibt_id.toLongLong();
    int ergebnis = 0;
    // The check comes before the question, so nobody confirms a merge that would be refused. The
    // merge reports its own outcome, which is examined again because it need not match the earlier
    // check.
    const Zusammenfuehrung pruefung = Zusammenfuehrung_pruefen(v, alt, neu);
    if (pruefung != Zusammenfuehrung::Erledigt) {
        ShowMessage(Grund(pruefung));
    } else if (Sicherheitsabfrage("Soll dieses angewählte Schlagwort:\n\"" + verschwindet
                                  + "\"\nentfernt werden\nund dessen Verknüpfungen dem Schlagwort: \n\"" + bleibt
                                  + "\"\nzugeordnet werden?   \n\nDas Schlagwort \"" + bleibt
                                  + "\" bleibt also erhalten")) {
        const Zusammenfuehrung z = Schlagworte_zusammenfuehren(v, alt, neu);
        if (z == Zusammenfuehrung::Erledigt)
            ergebnis = 1;
        else
            ShowMessage(Grund(z));
    }
    // Reached after a merge, a refusal and a declined question alike, so the list is reloaded in
    // each of these cases.
    Schlagworte_laden();
    return ergebnis;
}

void TForm_SW_verbinden::Form_SW_verbinden_unsichtbar_machen()
{
    BtZusok->setEnabled(false);
    hide();
}

// Only the result 1 goes on; after 0 the window and both choices stay as they are.
void TForm_SW_verbinden::BtZusokClick()
{
    const QString bleibt = Ed_Zus_bleibt->text();
    if (SW_zusammenfuehren_performen(Ed_SW_ID_zusammengefuehrt->text(), Ed_SW_ID_bleibt->text(),
                                     Ed_SW_verschwindet->text(), bleibt)
        != 1)
        return;
    // The reload in the merge comes first, so the kept keyword has to be found again before
    // QSchlag is read for its id; without this step the texts of another row could be listed.
    Schlagwort_finden(bleibt);
    Texte_zum_Schlagwort(Form_DB_Init->QSchlag->AsString("rId"));
    ShowMessage("Die Texte, die soeben im Schlagwort \"" + bleibt
                + "\" zusammengeführt worden sind, sind nun selektiert");
    Form_SW_verbinden_unsichtbar_machen();
}
