#include "lists/Form_Haeufige_Suchworte.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Bausteine.h"
#include "platform/DatenGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <string>

TForm_Haeufige_Suchworte* Form_Haeufige_Suchworte = nullptr;

TForm_Haeufige_Suchworte::TForm_Haeufige_Suchworte(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Haeufige_Suchworte");
    setWindowTitle(QStringLiteral("differenzierte Wortsuche   Schlüsselworte   Key-Words"));
    resize(883, 710);

    Bt_Wort_in_Liste_einfuegen = Baustein<QPushButton>(this, "Bt_Wort_in_Liste_einfuegen", QRect(5, 30, 40, 24), "<-");
    Bt_Wort_in_Blatt_einfuegen = Baustein<QPushButton>(this, "Bt_Wort_in_Blatt_einfuegen", QRect(355, 30, 40, 24), "->");
    BtNeusKeyword = Baustein<QPushButton>(this, "BtNeusKeyword", QRect(5, 90, 90, 24), "Eingabe");
    BtKeyword_loeschen = Baustein<QPushButton>(this, "BtKeyword_loeschen", QRect(100, 90, 90, 24), QStringLiteral("löschen"));
    DBGrid_Suchworte = Baustein<DatenGrid>(this, "DBGrid_Suchworte", QRect(5, 120, 390, 300));
    DBGrid_Suchworte->setSpalten({{"rw_key", "rw_key", 360}});
    DBGrid_Suchworte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Ed_SuWo1 = Baustein<QLineEdit>(this, "Ed_SuWo1", QRect(5, 440, 190, 22));
    const struct {
        QLabel** label;
        const char* name;
    } labels[] = {{&Label8, "Label8"}, {&Label13, "Label13"}, {&Label15, "Label15"}, {&Label16, "Label16"},
                  {&Label18, "Label18"}};
    int oben = 470;
    for (const auto& l : labels) {
        *l.label = Baustein<QLabel>(this, l.name, QRect(5, oben, 390, 20), QString());
        oben += 24;
    }
    Bt_KeyForm_inDBsichern = Baustein<QPushButton>(this, "Bt_KeyForm_inDBsichern", QRect(5, 610, 390, 28),
                                                   QStringLiteral("Blätter in der Datenbank sichern"));
    Bt_Key_schliessen = Baustein<QPushButton>(this, "Bt_Key_schliessen", QRect(5, 645, 390, 28),
                                              QStringLiteral("Fenster schließen  [Esc]"));

    PageControl1 = Baustein<QTabWidget>(this, "PageControl1", QRect(405, 5, 470, 690));
    QPlainTextEdit** blaetter[] = {&M_Key1, &M_Key2, &M_Key3, &M_Key4, &M_Key5, &M_Key6, &M_Key7, &M_Key8, &M_Key9};
    int nummer = 1;
    for (QPlainTextEdit** blatt : blaetter) {
        auto* seite = new QWidget;
        seite->setObjectName("TabSheet" + QString::number(nummer));
        PageControl1->addTab(seite, "Blatt " + QString::number(nummer));
        *blatt = Baustein<QPlainTextEdit>(seite, ("M_Key" + std::to_string(nummer)).c_str(), QRect(5, 5, 450, 640));
        ++nummer;
    }
    Datenhalter_verbinden(&TForm_DB_Init::Wortdatenbank_gewechselt, this, "Suchwortliste binden",
                          [this] { DBGrid_Suchworte->setDatenquelle(Form_DB_Init->DSWords_3); });
}
