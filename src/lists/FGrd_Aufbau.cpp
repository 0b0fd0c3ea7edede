// Composition of the list window: components, captions, colours and geometry.
#include "lists/FGrd.h"

#include "lists/Sortmarker.h"
#include "platform/Bausteine.h"
#include "platform/Tafel.h"
#include "platform/DatenGrid.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"

#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>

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
QPushButton* sortpaar(QWidget* eltern, const Sortmarker& s, QRect r)
{
    QWidget* p = panel(eltern, s.panel, r, s.start_panel);
    QPushButton* b = knopf(p, s.knopf, "X", QRect(0, 0, r.width(), 18));
    QFont f = b->font();
    f.setPixelSize(8);
    b->setFont(f);
    Hintergrund_setzen(b, s.start_knopf);
    return b;
}

} // namespace

void TFGrd::Aufbauen()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    MainMenu->setGeometry(0, 0, width(), 24);
    QMenu* ohne_member = nullptr;
    const struct {
        const char* name;
        const char* text;
        QMenu*& menue;
    } eintraege[] = {{"Mn_Extras", "|  Extras  |", ohne_member}, {"MI__Sonstiges1", "|  System  |", MI__Sonstiges1},
                     {"MN_Zeilenhoehe", "| Ansicht |", ohne_member}, {"MN_Haupt_Crypt1", "|  Crypt  |", MN_Haupt_Crypt1}};
    for (const auto& e : eintraege) {
        QMenu* m = MainMenu->addMenu(QString::fromUtf8(e.text));
        m->setObjectName(e.name);
        m->menuAction()->setObjectName(e.name);
        e.menue = m;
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
    Pn_Titel = panel(Panel_Links, "Pn_Titel", QRect(0, 0, 300, 30), 0xC0C0C0);
    QWidget* pn_titel = Pn_Titel;
    label(pn_titel, "Label2", "Titel", QRect(6, 6, 40, 18));
    Lb_Anzahl_DS_gezeigt = label(pn_titel, "Lb_Anzahl_DS_gezeigt", "0", QRect(48, 6, 50, 18));
    Pn_Gespeichert = new Tafel(pn_titel, "Pn_Gespeichert");
    Pn_Gespeichert->setGeometry(272, 6, 18, 18);
    Hintergrund_setzen(Pn_Gespeichert, 0x008000);
    verbinden(Pn_Gespeichert, &Tafel::geklickt, this, "Text speichern", &TFGrd::Pn_GespeichertClick);
    QWidget* sortbereich = new QWidget(pn_titel);
    sortbereich->setObjectName("Pn_Sortierbereich");
    sortbereich->setGeometry(100, 1, 122, 28);
    QHash<int, QPushButton*> sortknoepfe;
    const int links_titel[] = {2, 16, 30, 44, 60, 74, 88, 103};
    int i = 0;
    for (const Sortmarker& s : Sortmarker_Liste())
        if (i < 8)
            sortknoepfe.insert(s.code, sortpaar(sortbereich, s, QRect(links_titel[i++], 0, 16, 27)));

    Pn_liun = panel(Panel_Links, "Pn_liun", QRect(3, 36, 294, 78), 0xD3D3DA);
    QWidget* pn_liun = Pn_liun;
    EditSuchTitel = edit(pn_liun, "EditSuchTitel", QRect(6, 2, 270, 22));
    EdSuch1_n = edit(pn_liun, "EdSuch1_n", QRect(3, 28, 130, 22));
    EdSuch2_n = edit(pn_liun, "EdSuch2_n", QRect(140, 28, 130, 22));
    knopf(pn_liun, "BtUndverkn", "UND", QRect(3, 53, 80, 22));
    knopf(pn_liun, "BtODERVerkn", "ODER", QRect(92, 53, 80, 22));
    knopf(pn_liun, "Bt_Diff_Wortsuche_Menue", QStringLiteral("Menü"), QRect(175, 53, 80, 22));

    DBGridTitel = grid(Panel_Links, "DBGridTitel", "rTitel", "Titel", QRect(3, 120, 290, 400));

    Pn_alle_Texte_zeigen = panel(Panel_Links, "Pn_alle_Texte_zeigen", QRect(3, 560, 290, 30), 0xD3D3DA);
    Bt_alle_Texte_wieder_anzeigen = knopf(Pn_alle_Texte_zeigen, "Bt_alle_Texte_wieder_anzeigen",
                                          "Alle Titel zeigen", QRect(2, 3, 130, 24));
    int x = 140;
    for (const Sortmarker& s : Sortmarker_Liste())
        if (s.code >= 20 && s.code <= 22) {
            sortknoepfe.insert(s.code, sortpaar(Pn_alle_Texte_zeigen, s, QRect(x, 1, 18, 27)));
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
    sortknoepfe.insert(31, sortpaar(pn_schlagw, *Sortmarker_zu(31), QRect(230, 1, 18, 28)));
    QWidget* pn_miun = panel(Panel_Mitte, "Pn_miun", QRect(3, 36, 244, 78), 0xD3D3DA);
    Ed_SuchSchlagw = edit(pn_miun, "Ed_SuchSchlagw", QRect(6, 2, 232, 22));
    knopf(pn_miun, "BtNeuSchlagw", "E", QRect(6, 27, 232, 22));
    knopf(pn_miun, "BtSchlagwverknuepfen1", "z", QRect(6, 52, 232, 22));
    DBGridSchlagwort = grid(Panel_Mitte, "DBGridSchlagwort", "rSchlagw", "Schlagwort", QRect(3, 120, 240, 400));

    // Category column.
    Panel_Rechts = panel(Klient, "Panel_Rechts", QRect(570, 3, 240, 600), 0xD3D3DA);
    QWidget* pn_rubrik = panel(Panel_Rechts, "Pn_Rubrik", QRect(0, 0, 240, 30), 0xC0C0C0);
    label(pn_rubrik, "LbRubriktop", "Rubrik", QRect(6, 6, 50, 18));
    LbRubrik_DS_gezeigt = label(pn_rubrik, "LbRubrik_DS_gezeigt", "0", QRect(60, 6, 50, 18));
    sortknoepfe.insert(32, sortpaar(pn_rubrik, *Sortmarker_zu(32), QRect(220, 1, 18, 28)));
    QWidget* pn_reun = panel(Panel_Rechts, "Pn_reun", QRect(3, 36, 234, 78), 0xD3D3DA);
    Ed_SuchRubrik = edit(pn_reun, "Ed_SuchRubrik", QRect(6, 2, 222, 22));
    knopf(pn_reun, "BtNeuRubrik", "E", QRect(6, 27, 222, 22));
    knopf(pn_reun, "Bt_Rubrik_verknuepfen", "z", QRect(6, 52, 222, 22));
    DBGridRubrik = grid(Panel_Rechts, "DBGridRubrik", "rRubrik", "Rubrik", QRect(3, 120, 230, 400));

    // Keywords of the shown text and the titles of the chosen keyword.
    Pn_SW_Zuordnung = panel(Klient, "Pn_SW_Zuordnung", QRect(820, 3, 200, 240), 0xD3D3DA);
    label(Pn_SW_Zuordnung, "Lb_SW_Zuordnung", "Schlagwort-Zuordnung:", QRect(6, 6, 180, 18));
    DBGridSchlagok = grid(Pn_SW_Zuordnung, "DBGridSchlagok", "rSchlagw", "Schlagwort", QRect(3, 30, 190, 180));
    BtSchlagwortVerknuepfungLoeschen =
        knopf(Pn_SW_Zuordnung, "BtSchlagwortVerknuepfungLoeschen", QStringLiteral("SW lö"), QRect(3, 213, 190, 22));
    Mm_SW_fehlt = Baustein<QPlainTextEdit>(Pn_SW_Zuordnung, "Mm_SW_fehlt", QRect(3, 150, 190, 60));
    Mm_SW_fehlt->setReadOnly(true);
    Mm_SW_fehlt->hide();
    Pn_weitere_Titel = panel(Klient, "Pn_weitere_Titel", QRect(820, 250, 200, 350), 0xD3D3DA);
    label(Pn_weitere_Titel, "Label32", "Titel zu", QRect(6, 6, 60, 18));
    label(Pn_weitere_Titel, "Lb_SW_weitere_Titel", "obigem Schlagwort:", QRect(6, 24, 140, 18));
    Lb_weitere_Titel = label(Pn_weitere_Titel, "Lb_weitere_Titel", " 0 ", QRect(70, 6, 60, 18));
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

    // Rename panel of a keyword or category, hidden until asked for.
    Pn_Schlagw_und_Rubrik_aendern = panel(Klient, "Pn_Schlagw_und_Rubrik_aendern", QRect(310, 36, 250, 60), 0xD3D3DA);
    Ed_SWort_u_Rubrik_aendern = edit(Pn_Schlagw_und_Rubrik_aendern, "Ed_SWort_u_Rubrik_aendern", QRect(5, 5, 240, 22));
    Bt_SWort_u_Rubrik__umbenennen = knopf(Pn_Schlagw_und_Rubrik_aendern, "Bt_SWort_u_Rubrik__umbenennen",
                                          "Schlagwort umbenennen", QRect(5, 31, 240, 24));
    Pn_Schlagw_und_Rubrik_aendern->hide();

    Bedienelemente_aufbauen();

    // The sort buttons by their code in Sortmarker_Liste.
    auto sortknopf = [&sortknoepfe](int code) {
        QPushButton* b = sortknoepfe.value(code);
        if (!b)
            throw std::logic_error("Sortierknopf " + std::to_string(code) + " fehlt");
        return b;
    };
    Bt_SortBuchstaben_Titel_F2 = sortknopf(0);
    Bt_SortAlter_Titel_F2 = sortknopf(1);
    Bt_SortChange_Titel_F2 = sortknopf(2);
    Bt_SortMarker_Titel_F2 = sortknopf(3);
    Bt_Sort_Wiedervorstellung__F2 = sortknopf(4);
    Bt_Sort_Letzte_Nutzung = sortknopf(16);
    Bt_Sort_Liste_gemerkt = sortknopf(17);
    Bt_Sort_Aufrufhaeufigkeit = sortknopf(18);
    Bt_SortBuchstaben_Titel_F3 = sortknopf(20);
    Bt_Selektion_Sort_nach_Alter2 = sortknopf(21);
    Bt_Selektion_Sort_nach_Aenderung1 = sortknopf(22);
    Bt_SortBuchstaben_Schlagworte_F2 = sortknopf(31);
    Bt_SortBuchstaben_Rubriken_F2 = sortknopf(32);

    PoM_Titel = popup(this, "PoM_Titel");
    PoM_Schlagw = popup(this, "PoM_Schlagw");
    PoM_Rubrik = popup(this, "PoM_Rubrik");
    PoM_SW_ok = popup(this, "PoM_SW_ok");
    PoM_Titel_in_Arbeitsblatt = popup(this, "PoM_Titel_in_Arbeitsblatt");
    PoM_GelbeListe = popup(this, "PoM_GelbeListe");
}

// The control-size panel: a red frame around the panel with the size edits;
// hidden until its menu item shows it.
void TFGrd::Bedienelemente_aufbauen()
{
    Pn_Bedienelemente_rot = panel(Klient, "Pn_Bedienelemente_rot", QRect(19, 8, 448, 318), 0x0000FF);
    Pn_Bedienelemente = panel(Pn_Bedienelemente_rot, "Pn_Bedienelemente", QRect(4, 4, 440, 310), 0xACF1FB);
    Memo1 = Baustein<QPlainTextEdit>(Pn_Bedienelemente, "Memo1", QRect(8, 8, 424, 100));
    Memo1->setPlainText(QStringLiteral("Hier können Sie die Schriftgrößen von Bedienelementen ändern.\n"
                                       "Diese Funktion werden nur die wenigsten Anwender benötigen.\n"
                                       "Bei manchen Betriebssystem-Konfigurationen kann aber das Justieren\n"
                                       "der Größe der Button-Beschriftung und mancher Texte innerhalb des\n"
                                       "Programmfensters eine Verbesserung der Optik bringen."));
    Memo1->setReadOnly(true);
    Lb_Bedien6 = label(Pn_Bedienelemente, "Lb_Bedien6", "Default-Wert Button-Texte     :", QRect(8, 118, 220, 20));
    Lb_Bedien7 = label(Pn_Bedienelemente, "Lb_Bedien7", "Default-Wert sonstige Texte  :", QRect(8, 142, 220, 20));
    Lb_Bedien8 = label(Pn_Bedienelemente, "Lb_Bedien8", QStringLiteral("Neue Größe Button-Texte      :"),
                       QRect(8, 170, 220, 20));
    Lb_Bedien9 = label(Pn_Bedienelemente, "Lb_Bedien9", QStringLiteral("Neue Größe sonstige Texte   :"),
                       QRect(8, 198, 220, 20));
    Lb_Default_Wert_Button = label(Pn_Bedienelemente, "Lb_Default_Wert_Button", "", QRect(235, 118, 60, 20));
    Lb_Default_Wert_Texte = label(Pn_Bedienelemente, "Lb_Default_Wert_Texte", "", QRect(235, 142, 60, 20));
    Ed_Neue_Button_Groesse = edit(Pn_Bedienelemente, "Ed_Neue_Button_Groesse", QRect(235, 168, 60, 22));
    Ed_Neue_Button_Groesse->setText("0");
    Ed_Neue_Texte_Groesse = edit(Pn_Bedienelemente, "Ed_Neue_Texte_Groesse", QRect(235, 196, 60, 22));
    Ed_Neue_Texte_Groesse->setText("0");
    Bt_Neue_Groessen_uebernehmen = knopf(Pn_Bedienelemente, "Bt_Neue_Groessen_uebernehmen",
                                         QStringLiteral(" Neue Größen uebernehmen"), QRect(8, 232, 205, 28));
    Bt_Default_uebernehmen = knopf(Pn_Bedienelemente, "Bt_Default_uebernehmen", "Default-Werte uebernehmen",
                                   QRect(227, 232, 205, 28));
    Bt_Textgroesse_Ende = knopf(Pn_Bedienelemente, "Bt_Textgroesse_Ende", QStringLiteral("Eingabemaske schließen"),
                                QRect(8, 270, 424, 28));
    Pn_Bedienelemente_rot->hide();
}
