// One word column of the list window, keywords or categories: the head with its
// caption, shown count and sort button, the search edit, the new and link
// buttons, and the list.
#pragma once

#include <QObject>
#include <QString>

class Abfrage;
class DatenGrid;
class Listen_Aufrufe;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TForm_DB_Init;

// What tells the two columns apart: names, places, their query and routines.
struct Wortspalte_Art {
    const char* panel;
    int links;
    int breite;
    const char* kopf;
    const char* beschriftung;
    const char* titel;
    int titelbreite;
    // The head's count follows the caption, 13 further; where its number does
    // not fit there, the caption takes this short form. None: caption and count
    // stay where they are built.
    const char* kurztitel;
    const char* anzahl;
    int anzahl_links;
    int sortcode;
    const char* unten;
    const char* suche;
    const char* neu;
    const char* verknuepfen;
    const char* liste;
    // The field the list shows.
    const char* feld;
    Abfrage* TForm_DB_Init::*abfrage;
    void (Listen_Aufrufe::*laden_und_finden)(const QString& name);
    void (Listen_Aufrufe::*finden)(const QString& name);
    // Warning when a filter left the list empty and it shows all rows again.
    const char* wieder_alle;
};

extern const Wortspalte_Art Schlagwortspalte_Art;
extern const Wortspalte_Art Rubrikspalte_Art;

class FGrd_Wortspalte : public QObject {
public:
    // Builds the column on `klient`; `besitzer` owns it.
    FGrd_Wortspalte(QObject* besitzer, QWidget* klient, const Wortspalte_Art& art);

    const Wortspalte_Art& Art() const { return art; }
    Abfrage* Liste_Abfrage() const;

    void Suche_leeren();
    // The link button ("...zuordnen"), usable or not.
    void Verknuepfbar(bool ja);
    // The count of listed names; the head is arranged anew for it.
    void Anzahl_zeigen(int n);
    // Arranges the head for its width with the caption the layout chose: the
    // sort button at the right end, the count before it in the room it leaves
    // (up to 50), the caption in its short form where the count's number needs it.
    void Kopf_anordnen(const QString& titel);
    // Colours of the list, showing how it got the focus.
    void Liste_faerben(quint32 hintergrund, quint32 schrift);
    // The names the list shows, as text: a line break, then each name and a line
    // break; the list stays on the row it had.
    QString Liste_als_Text();

    QWidget* Panel;
    QLabel* Beschriftung;
    QLabel* Anzahl;
    QPushButton* Sortknopf;
    QLineEdit* Suche;
    QPushButton* Neu;
    QPushButton* Verknuepfen;
    DatenGrid* Liste;

private:
    const Wortspalte_Art& art;
    QString kopftitel;
};
