// Composition of the list window: components, captions, colours and geometry.
#include "lists/FGrd.h"

#include "lists/Sortmarker.h"
#include "platform/Bausteine.h"
#include "platform/Tafel.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QWidget* panel(QWidget* eltern, const char* name, QRect r, quint32 farbe)
{
    auto* p = Baustein<QFrame>(eltern, name, r);
    Hintergrund_setzen(p, farbe);
    return p;
}

QLabel* label(QWidget* eltern, const char* name, const QString& text, QRect r)
{
    return Baustein<QLabel>(eltern, name, r, text);
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, QRect r)
{
    auto* b = Baustein<QPushButton>(eltern, name, r, text);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* edit(QWidget* eltern, const char* name, QRect r) { return Baustein<QLineEdit>(eltern, name, r); }

DatenGrid* grid(QWidget* eltern, const char* name, const char* feld, const QString& titel, QRect r)
{
    auto* g = new DatenGrid(eltern);
    g->setObjectName(name);
    g->setGeometry(r);
    g->setSpalten({{feld, titel, 400}});
    g->horizontalHeader()->setStretchLastSection(true);
    g->horizontalHeader()->hide();
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

QMenu* popup(QWidget* eltern, const char* name)
{
    auto* m = new QMenu(eltern);
    m->setObjectName(name);
    return m;
}

// A sort button: a small panel with an "X" button inside it.
void sortpaar(QWidget* eltern, const Sortmarker& s, QRect r)
{
    QWidget* p = panel(eltern, s.panel, r, s.start_panel);
    QPushButton* b = knopf(p, s.knopf, "X", QRect(0, 0, r.width(), 18));
    QFont f = b->font();
    f.setPixelSize(8);
    b->setFont(f);
    Hintergrund_setzen(b, s.start_knopf);
}

} // namespace

void TFGrd::Aufbauen()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    MainMenu->setGeometry(0, 0, width(), 24);
    const struct {
        const char* name;
        const char* text;
    } eintraege[] = {{"Mn_Extras", "|  Extras  |"}, {"MI__Sonstiges1", "|  System  |"},
                     {"MN_Zeilenhoehe", "| Ansicht |"}, {"MN_Haupt_Crypt1", "|  Crypt  |"}};
    for (const auto& e : eintraege) {
        QMenu* m = MainMenu->addMenu(QString::fromUtf8(e.text));
        m->setObjectName(e.name);
        m->menuAction()->setObjectName(e.name);
    }
    MI_TTips1 = MainMenu->addAction("Tt");
    MI_TTips1->setObjectName("MI_TTips1");
    Mn_Spaltenbreite = MainMenu->addAction("SB");
    Mn_Spaltenbreite->setObjectName("Mn_Spaltenbreite");
    MN__Rubrik_ein_aus = MainMenu->addAction("Ru");
    MN__Rubrik_ein_aus->setObjectName("MN__Rubrik_ein_aus");
    verbinden(Mn_Spaltenbreite, &QAction::triggered, this, "Spaltenbreite", &TFGrd::Mn_SpaltenbreiteClick);
    verbinden(MN__Rubrik_ein_aus, &QAction::triggered, this, "Rubriken ein- und ausblenden", &TFGrd::MN__Rubrik_ein_ausClick);

    Klient = new QWidget(this);
    Klient->setObjectName("Klient");
    Klient->setGeometry(0, 24, width(), height() - 24);

    // Title column.
    Panel_Links = panel(Klient, "Panel_Links", QRect(3, 3, 300, 600), 0xD3D3DA);
    QWidget* pn_titel = panel(Panel_Links, "Pn_Titel", QRect(0, 0, 300, 30), 0xC0C0C0);
    label(pn_titel, "Label2", "Titel", QRect(6, 6, 40, 18));
    label(pn_titel, "Lb_Anzahl_DS_gezeigt", "0", QRect(48, 6, 50, 18));
    // Save indicator of the shown text (green stored, red changed); a click stores.
    auto* gespeichert = new Tafel(pn_titel, "Pn_Gespeichert");
    gespeichert->setGeometry(272, 6, 18, 18);
    Hintergrund_setzen(gespeichert, 0x008000);
    verbinden(gespeichert, &Tafel::geklickt, this, "Text speichern", &TFGrd::Pn_GespeichertClick);
    QWidget* sortbereich = new QWidget(pn_titel);
    sortbereich->setObjectName("Pn_Sortierbereich");
    sortbereich->setGeometry(100, 1, 122, 28);
    const int links_titel[] = {2, 16, 30, 44, 60, 74, 88, 103};
    int i = 0;
    for (const Sortmarker& s : Sortmarker_Liste())
        if (i < 8)
            sortpaar(sortbereich, s, QRect(links_titel[i++], 0, 16, 27));

    QWidget* pn_liun = panel(Panel_Links, "Pn_liun", QRect(3, 36, 294, 78), 0xD3D3DA);
    EditSuchTitel = edit(pn_liun, "EditSuchTitel", QRect(6, 2, 270, 22));
    EdSuch1_n = edit(pn_liun, "EdSuch1_n", QRect(3, 28, 130, 22));
    EdSuch2_n = edit(pn_liun, "EdSuch2_n", QRect(140, 28, 130, 22));
    knopf(pn_liun, "BtUndverkn", "UND", QRect(3, 53, 80, 22));
    knopf(pn_liun, "BtODERVerkn", "ODER", QRect(92, 53, 80, 22));
    knopf(pn_liun, "Bt_Diff_Wortsuche_Menue", QStringLiteral("Menü"), QRect(175, 53, 80, 22));

    DBGridTitel = grid(Panel_Links, "DBGridTitel", "rTitel", "Titel", QRect(3, 120, 290, 400));

    Pn_alle_Texte_zeigen = panel(Panel_Links, "Pn_alle_Texte_zeigen", QRect(3, 560, 290, 30), 0xD3D3DA);
    auto* alle = knopf(Pn_alle_Texte_zeigen, "Bt_alle_Texte_wieder_anzeigen", "Alle Titel zeigen",
                       QRect(2, 3, 130, 24));
    Q_UNUSED(alle);
    int x = 140;
    for (const Sortmarker& s : Sortmarker_Liste())
        if (s.code >= 20 && s.code <= 22) {
            sortpaar(Pn_alle_Texte_zeigen, s, QRect(x, 1, 18, 27));
            x += 20;
        }
    Pn_alle_Texte_zeigen->hide();

    DBGridGruppe_B = grid(Panel_Links, "DBGridGruppe_B", "rSchlagw", "Schlagwort", QRect(150, 160, 150, 300));
    DBGridGruppe_B->hide();

    // Keyword column.
    Panel_Mitte = panel(Klient, "Panel_Mitte", QRect(310, 3, 250, 600), 0xD3D3DA);
    QWidget* pn_schlagw = panel(Panel_Mitte, "Pn_Schlagw", QRect(0, 0, 250, 30), 0xC0C0C0);
    Lb_Schlagw = label(pn_schlagw, "Lb_Schlagw", "Schlagwort", QRect(6, 6, 70, 18));
    LbSchlag_DS_gezeigt = label(pn_schlagw, "LbSchlag_DS_gezeigt", "0", QRect(83, 6, 50, 18));
    sortpaar(pn_schlagw, *Sortmarker_zu(31), QRect(230, 1, 18, 28));
    QWidget* pn_miun = panel(Panel_Mitte, "Pn_miun", QRect(3, 36, 244, 78), 0xD3D3DA);
    Ed_SuchSchlagw = edit(pn_miun, "Ed_SuchSchlagw", QRect(6, 2, 232, 22));
    knopf(pn_miun, "BtNeuSchlagw", "E", QRect(6, 27, 232, 22));
    knopf(pn_miun, "BtSchlagwverknuepfen1", "z", QRect(6, 52, 232, 22));
    DBGridSchlagwort = grid(Panel_Mitte, "DBGridSchlagwort", "rSchlagw", "Schlagwort", QRect(3, 120, 240, 400));

    // Category column.
    Panel_Rechts = panel(Klient, "Panel_Rechts", QRect(570, 3, 240, 600), 0xD3D3DA);
    QWidget* pn_rubrik = panel(Panel_Rechts, "Pn_Rubrik", QRect(0, 0, 240, 30), 0xC0C0C0);
    label(pn_rubrik, "LbRubriktop", "Rubrik", QRect(6, 6, 50, 18));
    label(pn_rubrik, "LbRubrik_DS_gezeigt", "0", QRect(60, 6, 50, 18));
    sortpaar(pn_rubrik, *Sortmarker_zu(32), QRect(220, 1, 18, 28));
    QWidget* pn_reun = panel(Panel_Rechts, "Pn_reun", QRect(3, 36, 234, 78), 0xD3D3DA);
    Ed_SuchRubrik = edit(pn_reun, "Ed_SuchRubrik", QRect(6, 2, 222, 22));
    knopf(pn_reun, "BtNeuRubrik", "E", QRect(6, 27, 222, 22));
    knopf(pn_reun, "Bt_Rubrik_verknuepfen", "z", QRect(6, 52, 222, 22));
    DBGridRubrik = grid(Panel_Rechts, "DBGridRubrik", "rRubrik", "Rubrik", QRect(3, 120, 230, 400));

    // Keywords of the shown text and the titles of the chosen keyword.
    Pn_SW_Zuordnung = panel(Klient, "Pn_SW_Zuordnung", QRect(820, 3, 200, 240), 0xD3D3DA);
    label(Pn_SW_Zuordnung, "Lb_SW_Zuordnung", "Schlagwort-Zuordnung:", QRect(6, 6, 180, 18));
    DBGridSchlagok = grid(Pn_SW_Zuordnung, "DBGridSchlagok", "rSchlagw", "Schlagwort", QRect(3, 30, 190, 180));
    knopf(Pn_SW_Zuordnung, "BtSchlagwortVerknuepfungLoeschen", QStringLiteral("SW lö"), QRect(3, 213, 190, 22));
    Pn_weitere_Titel = panel(Klient, "Pn_weitere_Titel", QRect(820, 250, 200, 350), 0xD3D3DA);
    label(Pn_weitere_Titel, "Label32", "Titel zu", QRect(6, 6, 60, 18));
    label(Pn_weitere_Titel, "Lb_SW_weitere_Titel", "obigem Schlagwort:", QRect(6, 24, 140, 18));
    label(Pn_weitere_Titel, "Lb_weitere_Titel", " 0 ", QRect(70, 6, 60, 18));
    DBGridTitelok = grid(Pn_weitere_Titel, "DBGridTitelok", "rTitel", "Titel", QRect(3, 48, 190, 290));

    // Sample-database notice.
    Pn_Demo_DB = panel(Klient, "Pn_Demo_DB", QRect(240, 2300, 265, 264), 0x8FFFFF);
    auto* demo_memo = Baustein<QPlainTextEdit>(Pn_Demo_DB, "Memo8", QRect(5, 5, 255, 225));
    demo_memo->setPlainText(QStringLiteral("       Kurzer Hinweis:\n"
                                           "  Dies ist eine Demo-Datenbank zum\n"
                                           "  Kennenlernen von \"Zettora\".\n"
                                           "  Pfad zur Demo-Datenbank --> :\n"
                                           "                 \" /Dt/bt.b \"\n"
                                           "  Bitte legen Sie sich gelegentlich eine\n"
                                           "  eigene leere Datenbank an. \n"
                                           "  Sie können  jederzeit wieder auf diese\n"
                                           "  Demo-Datenbank \"bt.b\" zugreifen:\n"
                                           "\n"
                                           "  [System] - > [Datenbankwechsel]"));
    demo_memo->setReadOnly(true);
    Hintergrund_setzen(demo_memo, 0xBFFFFF);
    demo_memo->viewport()->installEventFilter(this);
    auto* demo_label = label(Pn_Demo_DB, "Label4", QStringLiteral("Fenster schließt nach nächstem Textaufruf"),
                             QRect(5, 236, 255, 22));
    demo_label->installEventFilter(this);
    Pn_Demo_DB->hide();

    // Floating explanation of the sort buttons and the warning line.
    PnSort_2 = panel(Klient, "PnSort_2", QRect(1608, 16, 200, 24), 0xFF5151);
    LbSort_2 = label(PnSort_2, "LbSort_2", "", QRect(4, 4, 190, 16));
    LbSort_2->setAutoFillBackground(true);
    QFont klein = LbSort_2->font();
    klein.setPixelSize(11);
    LbSort_2->setFont(klein);

    Pn_Warnung = panel(Klient, "Pn_Warnung", QRect(50, 100, 284, 24), 0x0000FF);
    LbWarnung = label(Pn_Warnung, "LbWarnung", "", QRect(4, 4, 274, 16));
    LbWarnung->setWordWrap(true);
    Hintergrund_setzen(LbWarnung, 0xCFF8F8);
    LbWarnung->setFont(klein);
    Pn_Warnung->hide();

    PoM_Titel = popup(this, "PoM_Titel");
    PoM_Schlagw = popup(this, "PoM_Schlagw");
    PoM_Rubrik = popup(this, "PoM_Rubrik");
    PoM_SW_ok = popup(this, "PoM_SW_ok");
    PoM_Titel_in_Arbeitsblatt = popup(this, "PoM_Titel_in_Arbeitsblatt");
    PoM_GelbeListe = popup(this, "PoM_GelbeListe");
}
