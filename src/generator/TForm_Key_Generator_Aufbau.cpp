// Composition of the generator window: components, captions, colours, geometry.
#include "generator/TBarcodeQR.h"
#include "generator/TForm_Key_Generator.h"
#include "generator/Vardex_Texte.h"
#include "generator/Zeichenwahl.h"
#include "platform/Farben.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

void Hintergrund(QWidget* w, quint32 bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Farbe(bbggrr));
    p.setColor(QPalette::Base, Farbe(bbggrr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void Schrift(QWidget* w, quint32 bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Farbe(bbggrr));
    p.setColor(QPalette::Text, Farbe(bbggrr));
    w->setPalette(p);
}

template <typename T>
T* neu(QWidget* eltern, const char* name, const QRect& lage)
{
    T* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(lage);
    return w;
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, const QRect& lage)
{
    QLabel* l = neu<QLabel>(eltern, name, lage);
    l->setText(text);
    return l;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, const QRect& lage)
{
    QPushButton* b = neu<QPushButton>(eltern, name, lage);
    b->setText(text);
    return b;
}

QPlainTextEdit* Memo(QWidget* eltern, const char* name, const QRect& lage, const QString& text)
{
    QPlainTextEdit* m = neu<QPlainTextEdit>(eltern, name, lage);
    m->setPlainText(text);
    m->setReadOnly(true);
    return m;
}

QFrame* Panel(QWidget* eltern, const char* name, const QRect& lage, quint32 farbe)
{
    QFrame* f = neu<QFrame>(eltern, name, lage);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    Hintergrund(f, farbe);
    return f;
}

constexpr quint32 Hintergrundfarbe = 0xFFEFEF;
constexpr quint32 Blau = 0xFF0000;
constexpr quint32 Rot = 0x0000FF;
constexpr quint32 Klassenfarbe = 0xFFD0CC;

} // namespace

void TForm_Key_Generator::Aufbauen()
{
    setObjectName(QStringLiteral("Form_Key_Generator"));
    setWindowTitle(QStringLiteral("Vardex"));
    setGeometry(60, 30, 854, 364);
    setFixedSize(854, 364);
    Hintergrund(this, Hintergrundfarbe);

    Label5 = Beschriftung(this, "Label5", QStringLiteral("V  a  r  d  e  x"), {16, 4, 300, 34});
    QFont titel = Label5->font();
    titel.setPointSize(18);
    titel.setItalic(true);
    Label5->setFont(titel);
    Schrift(Label5, Blau);

    Label1 = Beschriftung(this, "Label1",
                          QStringLiteral("[ENTER]: Eingabe abschließen!          "
                                         "[TAB]: Eingabe Passwort-Länge   ->"),
                          {16, 40, 484, 20});
    Ed_Eingabe = neu<QLineEdit>(this, "Ed_Eingabe", {16, 60, 330, 28});
    Label2 = Beschriftung(this, "Label2", QStringLiteral("Passwort-Länge"), {354, 62, 100, 24});
    Ed_Max_Laenge = neu<QLineEdit>(this, "Ed_Max_Laenge", {456, 60, 44, 28});
    Ed_Max_Laenge->setMaxLength(3);
    Ed_Max_Laenge->setText(QStringLiteral("18"));

    Label10 = Beschriftung(this, "Label10", QStringLiteral("Das Passwort"), {16, 96, 200, 20});
    Ed_PW_Ausgabe = neu<QLineEdit>(this, "Ed_PW_Ausgabe", {16, 116, 484, 28});
    Schrift(Ed_PW_Ausgabe, Rot);

    Ed_KeyZeichen = neu<QLineEdit>(this, "Ed_KeyZeichen", {16, 154, 452, 26});
    Hintergrund(Ed_KeyZeichen, 0xE3E3F6);
    Ed_KeyZeichen->setText(Standard_Zeichenfundus);
    Label6 = Beschriftung(this, "Label6", QStringLiteral(" <->"), {468, 156, 34, 22});
    Label8 = Beschriftung(
        this, "Label8",
        QStringLiteral("Diese Zeichen können aktuell prinzipiell in einem Passwort Verwendung finden"),
        {16, 180, 484, 20});

    P_Iota = Panel(this, "P_Iota", {16, 204, 484, 152}, 0xFDDFDF);
    Mm_Iota = Memo(P_Iota, "Mm_Iota", {6, 6, 290, 140}, QString());
    QFont fest(QStringLiteral("Courier"));
    fest.setStyleHint(QFont::TypeWriter);
    fest.setBold(true);
    Mm_Iota->setFont(fest);
    Mm_Iota->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1 = Memo(P_Iota, "Memo1", {302, 6, 176, 64},
                 QStringLiteral(" Sie können beliebige\n  Zeichen in diesem\n  Passwort tauschen."));
    Hintergrund(Memo1, 0xFDDFDF);
    Memo1->setFrameShape(QFrame::NoFrame);

    BarcodeQR1 = neu<TBarcodeQR>(this, "BarcodeQR1", {512, 8, 170, 170});
    BarcodeQR1->StrictSize = true;
    BarcodeQR1->BackgroundColor = Farbe(Hintergrundfarbe);
    Label4 = Beschriftung(this, "Label4", QStringLiteral("Passwortlänge:"), {700, 70, 146, 22});
    Lb_PW_Laenge = Beschriftung(this, "Lb_PW_Laenge", QStringLiteral("--"), {700, 94, 146, 22});
    QFont fett = Lb_PW_Laenge->font();
    fett.setBold(true);
    Lb_PW_Laenge->setFont(fett);
    Schrift(Lb_PW_Laenge, Blau);

    Bt_Eingabe_erlaubte_Passwort_Zeichen =
        Knopf(this, "Bt_Eingabe_erlaubte_Passwort_Zeichen",
              QStringLiteral("Passwort Zeichen festlegen"), {512, 186, 334, 28});
    Bt_ZW_speichern = Knopf(this, "Bt_ZW_speichern", QStringLiteral("Zeichenwahl speichern"),
                            {512, 220, 165, 28});
    Bt_ZW_abrufen = Knopf(this, "Bt_ZW_abrufen", QStringLiteral("Zeichenwahl abrufen"),
                          {681, 220, 165, 28});
    Bt_Funktionsweise = Knopf(this, "Bt_Funktionsweise", QStringLiteral("Wie funktioniert Vardex"),
                              {512, 258, 165, 28});
    Bt_ueber = Knopf(this, "Bt_ueber", QStringLiteral("Über Vardex"), {681, 258, 165, 28});
    Bt_exit = Knopf(this, "Bt_exit", QStringLiteral("Fenster schließen"), {681, 296, 165, 28});
    Label3 = Beschriftung(this, "Label3", Versionszeile, {512, 334, 334, 18});
    QFont klein = Label3->font();
    klein.setPointSize(qMax(6, klein.pointSize() - 2));
    Label3->setFont(klein);
    Schrift(Label3, Blau);

    // Chooser of the character pool.
    Pn_Rahmen_erlZeichen = Panel(this, "Pn_Rahmen_erlZeichen", {0, 30, 854, 334}, 0xFFE3E3);
    Pn_PW_erlaubte_Zeichen =
        Panel(Pn_Rahmen_erlZeichen, "Pn_PW_erlaubte_Zeichen", {8, 8, 838, 318}, 0xFED4D6);
    QWidget* w = Pn_PW_erlaubte_Zeichen;
    Panel1 = Panel(w, "Panel1", {10, 10, 400, 204}, 0xFEE1E8);
    const auto klasse = [this](const char* name, const QString& text, int y) {
        QLabel* l = Beschriftung(Panel1, name, text, {10, y, 380, 32});
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        Hintergrund(l, Klassenfarbe);
        l->setCursor(Qt::PointingHandCursor);
        return l;
    };
    Lb_Grossbuchstaben = klasse("Lb_Grossbuchstaben", Grossbuchstaben, 10);
    Lb_KLeinbuchstaben = klasse("Lb_KLeinbuchstaben", Kleinbuchstaben, 48);
    Lb_Zahlen = klasse("Lb_Zahlen", Zahlen, 86);
    Lb_Sonderzeichen = klasse("Lb_Sonderzeichen", Sonderzeichen_Beschriftung, 124);
    Lb_IOTA_81 = klasse("Lb_IOTA_81", IOTA_Beschriftung, 162);

    Mm_erlaubte_Zeichen = Memo(w, "Mm_erlaubte_Zeichen", {420, 10, 230, 100},
                               QStringLiteral("  Klicken Sie einfach auf ein\n"
                                              "  Zahlenfeld. Damit legen Sie\n"
                                              "  fest, aus welchen Zeichen\n"
                                              "  Ihr Passwort  gebildet\n"
                                              "  werden soll."));
    Bt_Hilfe = Knopf(w, "Bt_Hilfe", QStringLiteral("Hilfe"), {660, 10, 166, 28});
    Ed_PW_Laenge2 = neu<QLineEdit>(w, "Ed_PW_Laenge2", {420, 124, 44, 28});
    Ed_PW_Laenge2->setText(QStringLiteral("18"));
    Lb_Passwortlaenge2 =
        Beschriftung(w, "Lb_Passwortlaenge2", QStringLiteral("Passwortlänge"), {472, 126, 140, 24});
    Ed_erlaubte_Zeichen = neu<QLineEdit>(w, "Ed_erlaubte_Zeichen", {10, 226, 640, 28});
    Bt_Fenster_zu = Knopf(w, "Bt_Fenster_zu", QStringLiteral("Wahl übernehmen"), {660, 226, 166, 28});
    Bt_Feld_leeren = Knopf(w, "Bt_Feld_leeren", QStringLiteral("Textfeld leeren"), {660, 186, 166, 28});
    Lb_Hinweis_O_I = Beschriftung(
        w, "Lb_Hinweis_O_I",
        QStringLiteral("Wegen Verwechslungsgefahr werden die Großbuchstaben \"O\" und \"I\" "
                       "in Passwörtern nicht verwendet"),
        {10, 266, 816, 22});
    Pn_Rahmen_erlZeichen->hide();

    // Help panel.
    Pn_Funktioniert = Panel(this, "Pn_Funktioniert", {0, 30, 854, 334}, Hintergrundfarbe);
    Mm_Hilfe = Memo(Pn_Funktioniert, "Mm_Hilfe", {8, 8, 838, 280}, Hilfetext);
    Mm_Hilfe->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Bt_Funkt_Ende = Knopf(Pn_Funktioniert, "Bt_Funkt_Ende", QStringLiteral("Fenster schließen"),
                          {680, 296, 166, 30});
    Pn_Funktioniert->hide();

    // About panel: lies out of sight until asked for.
    Pn_ueber = Panel(this, "Pn_ueber", {120, 3424, 560, 320}, 0xFFE3E3);
    Memo2 = Memo(Pn_ueber, "Memo2", {8, 8, 544, 304}, Ueber_Text);
}
