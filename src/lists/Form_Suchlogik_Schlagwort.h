// The window Form_Suchlogik_Schlagwort: texts by their keywords, up to four
// joined by OR, two by AND and two by NOT.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Suchlogik_Schlagwort : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Suchlogik_Schlagwort(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // The search over the keyword links.
    void Analyse_Schlagworte_nn();
    // A double click: an empty field takes the current keyword of the list
    // window, a filled one is emptied (with its id field).
    void Feld_DblClick(QLineEdit* feld);
    // Space: the texts of this field's keyword.
    void Feld_Leertaste(QLineEdit* feld);
    void BtOderleerClick();

    QWidget *PN_SW_Logik, *Pn_Und3, *Pn_Und4, *Pn_Und5, *Pn_Analyse;
    QLineEdit *Ed_Oder1, *Ed_Oder2, *Ed_Oder3, *Ed_Oder4, *Ed_Und_Oder1, *Ed_Und_Oder2, *Ed_Nicht_Oder1,
        *Ed_Nicht_Oder2;
    QLineEdit *Ed_ID_Oder1, *Ed_ID_Oder2, *Ed_ID_Oder3, *Ed_ID_Oder4, *Ed_ID_Und_Oder1, *Ed_ID_Und_Oder2,
        *Ed_ID_Nicht_Oder1, *Ed_ID_Nicht_Oder2;
    QPushButton *Bt_Analyse_SW, *BtOderleer, *BtErwSucheAbbruch, *Bt_Selektion_zu_gemerkten_Texten,
        *Bt_gemerkte_Texte_anzeigen;
    QPlainTextEdit *Memo1, *Memo2, *Memo3;

    // The eight keyword fields and their id fields, in the same order.
    QList<QLineEdit*> Felder() const;
    QList<QLineEdit*> ID_Felder() const;
};

extern TForm_Suchlogik_Schlagwort* Form_Suchlogik_Schlagwort;
