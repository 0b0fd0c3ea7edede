// Composition of the generator window: components, captions, colours, geometry.
#include "generator/TBarcodeQR.h"
#include "generator/TForm_Key_Generator.h"
#include "generator/Vardex_Texte.h"
#include "generator/Zeichenwahl.h"
#include "platform/Bausteine.h"
#include "platform/Farben.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Creates the components and places them by hand; no layout manager runs, and no signal is
// connected here. The component pointers are null until this has run, so nothing that uses them
// may be called earlier. Creation order counts: Qt stacks a later sibling above an earlier one, so
// the chooser, help and about panels come last in order to cover the main fields when shown.
void TForm_Key_Generator::Aufbauen()
{
    setObjectName(QStringLiteral("Form_Key_Generator"));
    setWindowTitle(QStringLiteral("Vardex"));
    setGeometry(60, 30, 854, 364);
    // Positions are fixed pixel rectangles (x, y, width, height), so the size is locked. A
    // component meant to be seen has to end inside 854 x 364: P_Iota starts at 204, is 152 high
    // and ends at 356.
    setFixedSize(854, 364);
    Hintergrund_setzen(this, Farbe_Vardex);

    Label5 = Beschriftung_neu(this, "Label5", QStringLiteral("V  a  r  d  e  x"), {16, 4, 300, 34});
    QFont titel = Label5->font();
    titel.setPointSize(18);
    titel.setItalic(true);
    Label5->setFont(titel);
    Schriftfarbe_setzen(Label5, Farbe_Blau);

    Label1 = Beschriftung_neu(this, "Label1",
                              QStringLiteral("[ENTER]: Eingabe abschließen!          "
                                             "[TAB]: Eingabe Passwort-Länge   ->"),
                              {16, 40, 484, 20});
    Ed_Eingabe = Feld_neu(this, "Ed_Eingabe", {16, 60, 330, 28});
    Label2 = Beschriftung_neu(this, "Label2", QStringLiteral("Passwort-Länge"), {354, 62, 100, 24});
    // Qt's default Tab order follows creation order and plain labels take no focus, so creating
    // this field right after Ed_Eingabe lets Tab lead here, as the hint in Label1 says.
    Ed_Max_Laenge = Feld_neu(this, "Ed_Max_Laenge", {456, 60, 44, 28});
    Ed_Max_Laenge->setMaxLength(3);
    // Same starting value as Ed_PW_Laenge2 in the chooser; change both together.
    Ed_Max_Laenge->setText(QStringLiteral("18"));

    Label10 = Beschriftung_neu(this, "Label10", QStringLiteral("Das Passwort"), {16, 96, 200, 20});
    Ed_PW_Ausgabe = Feld_neu(this, "Ed_PW_Ausgabe", {16, 116, 484, 28});
    Schriftfarbe_setzen(Ed_PW_Ausgabe, Farbe_Rot);

    Ed_KeyZeichen = Feld_neu(this, "Ed_KeyZeichen", {16, 154, 452, 26});
    Hintergrund_setzen(Ed_KeyZeichen, Farbe_Vardex_Zeichenfundus);
    Ed_KeyZeichen->setText(Standard_Zeichenfundus);
    Label6 = Beschriftung_neu(this, "Label6", QStringLiteral(" <->"), {468, 156, 34, 22});
    Label8 = Beschriftung_neu(
        this, "Label8", QStringLiteral("Diese Zeichen können aktuell prinzipiell in einem Passwort Verwendung finden"),
        {16, 180, 484, 20});

    P_Iota = Panel_neu(this, "P_Iota", {16, 204, 484, 152}, Farbe_Vardex_Iota);
    Mm_Iota = Memo_neu(P_Iota, "Mm_Iota", QString(), {6, 6, 290, 140});
    QFont fest(QStringLiteral("Courier"));
    // With this hint Qt looks for another typewriter face where Courier is missing, so that
    // characters still line up in columns.
    fest.setStyleHint(QFont::TypeWriter);
    fest.setBold(true);
    Mm_Iota->setFont(fest);
    // Without wrapping, a row of groups breaks only at its own newline.
    Mm_Iota->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1 =
        Memo_neu(P_Iota, "Memo1", QStringLiteral(" Sie können beliebige\n  Zeichen in diesem\n  Passwort tauschen."),
                 {302, 6, 176, 64}, Farbe_Vardex_Iota);
    Memo1->setFrameShape(QFrame::NoFrame);

    BarcodeQR1 = Baustein<TBarcodeQR>(this, "BarcodeQR1", {512, 8, 170, 170});
    BarcodeQR1->StrictSize = true;
    BarcodeQR1->BackgroundColor = Farbe(Farbe_Vardex);
    Label4 = Beschriftung_neu(this, "Label4", QStringLiteral("Passwortlänge:"), {700, 70, 146, 22});
    Lb_PW_Laenge = Beschriftung_neu(this, "Lb_PW_Laenge", QStringLiteral("--"), {700, 94, 146, 22});
    QFont fett = Lb_PW_Laenge->font();
    fett.setBold(true);
    Lb_PW_Laenge->setFont(fett);
    Schriftfarbe_setzen(Lb_PW_Laenge, Farbe_Blau);

    Bt_Eingabe_erlaubte_Passwort_Zeichen = Knopf_neu(this, "Bt_Eingabe_erlaubte_Passwort_Zeichen",
                                                     QStringLiteral("Passwort Zeichen festlegen"), {512, 186, 334, 28});
    Bt_ZW_speichern = Knopf_neu(this, "Bt_ZW_speichern", QStringLiteral("Zeichenwahl speichern"), {512, 220, 165, 28});
    Bt_ZW_abrufen = Knopf_neu(this, "Bt_ZW_abrufen", QStringLiteral("Zeichenwahl abrufen"), {681, 220, 165, 28});
    Bt_Funktionsweise =
        Knopf_neu(this, "Bt_Funktionsweise", QStringLiteral("Wie funktioniert Vardex"), {512, 258, 165, 28});
    Bt_ueber = Knopf_neu(this, "Bt_ueber", QStringLiteral("Über Vardex"), {681, 258, 165, 28});
    Bt_exit = Knopf_neu(this, "Bt_exit", QStringLiteral("Fenster schließen"), {681, 296, 165, 28});
    Label3 = Beschriftung_neu(this, "Label3", Versionszeile, {512, 334, 334, 18});
    QFont klein = Label3->font();
    // Two points below the label's own size but never under 6: 9 gives 7, and 7 gives 6. A font
    // sized in pixels reports -1 and also ends at 6.
    klein.setPointSize(qMax(6, klein.pointSize() - 2));
    Label3->setFont(klein);
    Schriftfarbe_setzen(Label3, Farbe_Blau);

    // Chooser of the character pool.
    Pn_Rahmen_erlZeichen = Panel_neu(this, "Pn_Rahmen_erlZeichen", {0, 30, 854, 334}, Farbe_Vardex_Rahmen);
    // Leaves a border of 8 pixels all round: 8 + 838 + 8 = 854 and 8 + 318 + 8 = 334. The outer
    // frame starts at y 30, so the top strip of the window stays uncovered.
    Pn_PW_erlaubte_Zeichen =
        Panel_neu(Pn_Rahmen_erlZeichen, "Pn_PW_erlaubte_Zeichen", {8, 8, 838, 318}, Farbe_Vardex_Zeichenwahl);
    QWidget* w = Pn_PW_erlaubte_Zeichen;
    Panel1 = Panel_neu(w, "Panel1", {10, 10, 400, 204}, Farbe_Vardex_Klassen);
    // Builds one row of Panel1 as a label dressed up like a button. Rows are 32 high and 38 apart,
    // leaving 6 pixels between them; the last, at 162, ends at 194 and fits the panel height of
    // 204.
    const auto klasse = [this](const char* name, const QString& text, int y) {
        QLabel* l = Beschriftung_neu(Panel1, name, text, {10, y, 380, 32});
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        Hintergrund_setzen(l, Farbe_Vardex_Klasse);
        l->setCursor(Qt::PointingHandCursor);
        return l;
    };
    Lb_Grossbuchstaben = klasse("Lb_Grossbuchstaben", Grossbuchstaben, 10);
    Lb_KLeinbuchstaben = klasse("Lb_KLeinbuchstaben", Kleinbuchstaben, 48);
    Lb_Zahlen = klasse("Lb_Zahlen", Zahlen, 86);
    Lb_Sonderzeichen = klasse("Lb_Sonderzeichen", Sonderzeichen_Beschriftung, 124);
    Lb_IOTA_81 = klasse("Lb_IOTA_81", IOTA_Beschriftung, 162);

    Mm_erlaubte_Zeichen = Memo_neu(w, "Mm_erlaubte_Zeichen",
                                   QStringLiteral("  Klicken Sie einfach auf ein\n"
                                                  "  Zahlenfeld. Damit legen Sie\n"
                                                  "  fest, aus welchen Zeichen\n"
                                                  "  Ihr Passwort  gebildet\n"
                                                  "  werden soll."),
                                   {420, 10, 230, 100});
    Bt_Hilfe = Knopf_neu(w, "Bt_Hilfe", QStringLiteral("Hilfe"), {660, 10, 166, 28});
    Ed_PW_Laenge2 = Feld_neu(w, "Ed_PW_Laenge2", {420, 124, 44, 28});
    Ed_PW_Laenge2->setText(QStringLiteral("18"));
    Lb_Passwortlaenge2 =
        Beschriftung_neu(w, "Lb_Passwortlaenge2", QStringLiteral("Passwortlänge"), {472, 126, 140, 24});
    Ed_erlaubte_Zeichen = Feld_neu(w, "Ed_erlaubte_Zeichen", {10, 226, 640, 28});
    Bt_Fenster_zu = Knopf_neu(w, "Bt_Fenster_zu", QStringLiteral("Wahl übernehmen"), {660, 226, 166, 28});
    Bt_Feld_leeren = Knopf_neu(w, "Bt_Feld_leeren", QStringLiteral("Textfeld leeren"), {660, 186, 166, 28});
    Lb_Hinweis_O_I =
        Beschriftung_neu(w, "Lb_Hinweis_O_I",
                         QStringLiteral("Wegen Verwechslungsgefahr werden die Großbuchstaben \"O\" und \"I\" "
                                        "in Passwörtern nicht verwendet"),
                         {10, 266, 816, 22});
    // Hidden explicitly, because showing the window also shows its children unless they were
    // hidden themselves.
    Pn_Rahmen_erlZeichen->hide();

    // Help panel.
    Pn_Funktioniert = Panel_neu(this, "Pn_Funktioniert", {0, 30, 854, 334}, Farbe_Vardex);
    Mm_Hilfe = Memo_neu(Pn_Funktioniert, "Mm_Hilfe", Hilfetext, {8, 8, 838, 280});
    // Hilfetext breaks lines only at the end of a paragraph or list item, so wrapping at the
    // memo's width spares the reader sideways scrolling.
    Mm_Hilfe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Bt_Funkt_Ende =
        Knopf_neu(Pn_Funktioniert, "Bt_Funkt_Ende", QStringLiteral("Fenster schließen"), {680, 296, 166, 30});
    Pn_Funktioniert->hide();

    // About panel: lies out of sight until asked for.
    Pn_ueber = Panel_neu(this, "Pn_ueber", {120, 3424, 560, 320}, Farbe_Vardex_Rahmen);
    // Pn_ueber is not hidden like the other two overlay panels; y 3424 merely puts it below the
    // 364 pixels of the window. Its position, not isVisible(), tells whether the user can see it.
    Memo2 = Memo_neu(Pn_ueber, "Memo2", Ueber_Text, {8, 8, 544, 304});

    // Runs after the last panel exists, as it dereferences all six pointers. A new panel needs an
    // entry here to get the same raised edge.
    for (QFrame* f : {P_Iota, Pn_Rahmen_erlZeichen, Pn_PW_erlaubte_Zeichen, Panel1, Pn_Funktioniert, Pn_ueber})
        f->setFrameStyle(QFrame::Panel | QFrame::Raised);
}
