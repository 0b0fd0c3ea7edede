// The title column of the list window: the head with caption, shown count, sort
// buttons and save indicator, the search edits with UND/ODER, the title list, the
// bar under it while it shows a selection, and the keyword-group list over it.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class DatenGrid;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Tafel;

class FGrd_Titelspalte : public QObject {
public:
    // Builds the column on `klient`; `besitzer` owns it.
    FGrd_Titelspalte(QObject* besitzer, QWidget* klient);

    void Anzahl_zeigen(int n);
    void Titelsuche_leeren();
    // A word for the word searches: into the first field, or into the first empty one.
    void Erstes_Suchwort_setzen(const QString& wort);
    void Suchwort_eintragen(const QString& wort);
    // The keyword-group list: shown in front or hidden.
    void Gruppenliste_zeigen(bool zeigen);
    // The bar under a selection ("Alle Titel zeigen"); the list makes room for it.
    void Auswahlleiste_zeigen(bool zeigen);

    QWidget* Panel_Links;
    QWidget* Pn_Titel;
    QLabel* Lb_Anzahl_DS_gezeigt;
    Tafel* Pn_Gespeichert;
    QWidget* Pn_liun;
    QLineEdit *EditSuchTitel, *EdSuch1_n, *EdSuch2_n;
    QPushButton *BtUndverkn, *BtODERVerkn;
    DatenGrid* DBGridTitel;
    QWidget* Pn_alle_Texte_zeigen;
    QPushButton* Bt_alle_Texte_wieder_anzeigen;
    DatenGrid* DBGridGruppe_B;
    // The column's sort buttons by their code in Sortmarker_Liste.
    QHash<int, QPushButton*> Sortknoepfe;
};
