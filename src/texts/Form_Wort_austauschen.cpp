/*
 * Replaces one character string by another in a chosen text column, across the whole database or
 * only the listed texts. Opening puts the same word into both fields, and labels beside them show
 * typed input between ">" and "<". Three buttons lead into one method that differs only by the
 * column number. That method first saves pending changes of the shown text, then replaces, queries
 * the text list again and returns to the text shown before. The window closes after the
 * replacement and also when another text becomes current.
 */
#include "texts/Form_Wort_austauschen.h"

#include "datastore/Angezeigter_Text.h"
#include "datastore/Form_DB_Init.h"
#include "datastore/Globale_Routinen.h"
#include "lists/Texte_neu_abfragen.h"
#include "lists/logik/Listenmodus.h"
#include "platform/Arbeitsanzeige.h"
#include "platform/Bausteine.h"
#include "platform/Dialoge.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "texts/Datensatz_anzeigen.h"
#include "texts/F_Text.h"
#include "texts/Programm_Aufrufe.h"
#include "texts/Worttausch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

TForm_Wort_austauschen* Form_Wort_austauschen = nullptr;

namespace {

// Creates a bold green label with no text. The font is copied, changed and set back, because
// font() gives read-only access to the label's own.
QLabel* Anzeige_neu(QWidget* eltern, const char* name, const QRect& ort)
{
    QLabel* l = Beschriftung_neu(eltern, name, QString(), ort);
    Schriftfarbe_setzen(l, Farbe_Gruen);
    QFont fett = l->font();
    fett.setBold(true);
    l->setFont(fett);
    return l;
}

} // namespace

TForm_Wort_austauschen::TForm_Wort_austauschen(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Wort_austauschen");
    setWindowTitle(QStringLiteral("Wort / Textpassage  in der Datenbank austauschen"));
    resize(630, 418);

    Memo_Erklaerung = Memo_neu(
        this, "Memo_Erklaerung",
        QStringLiteral("Eine mächtige und möglicherweise gefährliche Funktion: Sie tauscht Wörter und ganze "
                       "Textpassagen in der gesamten Datenbank aus, zum Beispiel nachdem Dateien, auf die Ihre Links "
                       "zeigen, in einen anderen Ordner gewandert sind."),
        {20, 8, 590, 56});
    Memo_Erklaerung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Beschriftung_neu(this, "Lb_altes_Wort", QStringLiteral("zu tauschende Zeichenfolge:"), {20, 66, 200, 20});
    Beschriftung_neu(this, "Lb_Leerzeichen",
                     QStringLiteral("(Leerzeichen vor oder hinter dem Wort werden berücksichtigt!)"),
                     {220, 66, 390, 20});
    Ed_Worttausch_altes_Wort = Feld_neu(this, "Ed_Worttausch_altes_Wort", {20, 88, 290, 26});
    Lb_Worttausch_altes_Wort = Anzeige_neu(this, "Lb_Worttausch_altes_Wort", {320, 90, 290, 22});
    Beschriftung_neu(this, "Lb_neues_Wort", QStringLiteral("... wird getauscht zu:"), {20, 120, 200, 20});
    Beschriftung_neu(this, "Lb_leer_loescht", QStringLiteral("(bleibt das Feld leer, wird die Zeichenfolge gelöscht)"),
                     {220, 120, 390, 20});
    Ed_Worttausch_neues_Wort = Feld_neu(this, "Ed_Worttausch_neues_Wort", {20, 142, 290, 26});
    Lb_Worttausch_neues_Wort = Anzeige_neu(this, "Lb_Worttausch_neues_Wort", {320, 144, 290, 22});
    CheckBox_Tauschen = Baustein<QCheckBox>(this, "CheckBox_Tauschen", QRect(20, 174, 590, 22),
                                            QStringLiteral("Nur in Ihrer aktueller Selektion tauschen"));

    Bt_Wort_tauschen_Titelfeld = Baustein<QPushButton>(this, "Bt_Wort_tauschen_Titelfeld", QRect(20, 200, 590, 28),
                                                       "Wort tauschen in ALLEN Titelfeldern          ");
    Bt_Wort_tauschen_Haupttextfeld = Baustein<QPushButton>(
        this, "Bt_Wort_tauschen_Haupttextfeld", QRect(20, 236, 590, 28), "Wort tauschen in ALLEN Haupttextfeldern");
    Bt_Wort_tauschen_Hinweisfeld = Baustein<QPushButton>(this, "Bt_Wort_tauschen_Hinweisfeld", QRect(20, 272, 590, 28),
                                                         "Wort tauschen in ALLEN Hinweisfeldern    ");
    Beschriftung_neu(this, "Lb_Sicherung1", QStringLiteral("Vor größeren Aktionen sollten Sie Ihre Datenbank sichern."),
                     {20, 312, 590, 20});
    Beschriftung_neu(this, "Lb_Sicherung2", QStringLiteral("Datensicherung mit Zeitstempel empfohlen!!"),
                     {20, 334, 590, 20});
    Bt_Dasi_zeit = Baustein<QPushButton>(this, "Bt_Dasi_zeit", QRect(20, 370, 285, 28), "Datensicherung");
    Bt_Ende = Baustein<QPushButton>(this, "Bt_Ende", QRect(325, 370, 285, 28), QStringLiteral("Fenster schließen"));
    // Moving to another text closes the word replacement.
    Datenhalter_verbinden(&TForm_DB_Init::Textzeile_gewechselt, this, "Wortaustausch schließen", [this] { hide(); });

    // The three quote characters cannot be typed.
    for (QLineEdit* e : {Ed_Worttausch_altes_Wort, Ed_Worttausch_neues_Wort})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"'`]*")), e));
    // The marks make outer spaces visible: typing "ab" with a space in front shows "> ab<".
    // textEdited reports only changes by the user, so setText in Oeffnen leaves the labels empty.
    verbinden(Ed_Worttausch_altes_Wort, &QLineEdit::textEdited, this, "Worttausch: Anzeige",
              [this](const QString& t) { Lb_Worttausch_altes_Wort->setText(">" + t + "<"); });
    verbinden(Ed_Worttausch_neues_Wort, &QLineEdit::textEdited, this, "Worttausch: Anzeige",
              [this](const QString& t) { Lb_Worttausch_neues_Wort->setText(">" + t + "<"); });

    // The numbers name the column and do not follow the order of the buttons: title 3, body 1,
    // hint 2.
    verbinden(Bt_Wort_tauschen_Titelfeld, &QPushButton::clicked, this, "Wort tauschen", [this] { Wort_Tauschen(3); });
    verbinden(Bt_Wort_tauschen_Haupttextfeld, &QPushButton::clicked, this, "Wort tauschen",
              [this] { Wort_Tauschen(1); });
    verbinden(Bt_Wort_tauschen_Hinweisfeld, &QPushButton::clicked, this, "Wort tauschen", [this] { Wort_Tauschen(2); });
    // The window is shown again after the backup call returns, so the user can go on with the
    // replacement.
    verbinden(Bt_Dasi_zeit, &QPushButton::clicked, this, "Datensicherung", [this] {
        programm_aufrufe().Datensicherung_n(Sicherungsart::Mit_Zeitangabe);
        Fenster_zeigen(this);
    });
    verbinden(Bt_Ende, &QPushButton::clicked, this, "Fenster schließen", [this] { hide(); });
}

// Both fields begin with the same word so that it only needs editing, for example a changed folder
// inside a long path. The labels are cleared because they may still show the input of the previous
// use.
void TForm_Wort_austauschen::Oeffnen(const QString& wort)
{
    Ed_Worttausch_altes_Wort->setText(wort);
    Ed_Worttausch_neues_Wort->setText(wort);
    Lb_Worttausch_altes_Wort->clear();
    Lb_Worttausch_neues_Wort->clear();
    Fenster_zeigen(this);
}

// Runs from the question to the hidden window in a fixed order: save, replace, query again, find
// the text, show it. Declining the question returns before anything is saved or replaced.
void TForm_Wort_austauschen::Wort_Tauschen(int feld)
{
    const QString alt = Ed_Worttausch_altes_Wort->text();
    const QString neu = Ed_Worttausch_neues_Wort->text();
    // Different, filled fields go on without a question. It comes up when either field is empty or
    // both are equal, so "alt" with an empty lower field asks, as does pressing a button straight
    // after Oeffnen, while "alt" to "neu" starts at once.
    if ((alt == neu || alt.isEmpty() || neu.isEmpty())
        && !Sicherheitsabfrage(QStringLiteral("Wenn Sie das untere Feld leer lassen, dann wird die eingegebene "
                                              "Zeichenfolge lediglich gelöscht!\n\nWollen Sie das so?")))
        return;

    // The shown text's pending words are stored before, and shown anew after.
    const Arbeitsanzeige anzeige;
    // Saving must come first: pending words written after the replacement would put the old string
    // back into the database.
    Speichern_wenn_geaendert();
    // A copy of the id, taken before the new query, because that query may make another text the
    // current one.
    const QString id = Aktuelle_Text_ID;
    if (CheckBox_Tauschen->isChecked()) {
        // The ids are read before the list is queried again, so they are those of the selection
        // the user sees. The pointer to this list limits the replacement; nullptr in the other
        // branch means no limit.
        const QList<qint64> ids = ID_Liste_lesen(Auswahl_ID_Liste());
        Wort_ersetzen(feld, alt, neu, &ids);
    } else {
        Wort_ersetzen(feld, alt, neu, nullptr);
    }

    Texte_neu_abfragen(Sort_Alphabet, 0, QStringLiteral("0"));
    // With no text shown before there is nothing to find, and the display follows whatever the
    // query made current.
    if (!id.isEmpty())
        Text_finden_ID(id, Fehlmeldung::Melden);
    Datensatz_anzeigen(Anzeige::Voll);
    hide();
}
