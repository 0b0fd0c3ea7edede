// The window Form_Haeufige_Suchworte: the search-word list, the differentiated
// word search and the nine keyword sheets (composition only so far).
#pragma once

#include <QWidget>

class DatenGrid;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TForm_Haeufige_Suchworte : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Haeufige_Suchworte(QWidget* parent = nullptr);

    QPushButton *Bt_Wort_in_Liste_einfuegen, *Bt_Wort_in_Blatt_einfuegen, *BtNeusKeyword, *BtKeyword_loeschen,
        *Bt_Key_schliessen, *Bt_KeyForm_inDBsichern;
    QLabel *Label8, *Label13, *Label15, *Label16, *Label18;
    QLineEdit* Ed_SuWo1;
    DatenGrid* DBGrid_Suchworte;
    // The keyword sheets: page i of PageControl1 holds the memo M_Key<i+1>.
    QTabWidget* PageControl1;
    QPlainTextEdit *M_Key1, *M_Key2, *M_Key3, *M_Key4, *M_Key5, *M_Key6, *M_Key7, *M_Key8, *M_Key9;
};

extern TForm_Haeufige_Suchworte* Form_Haeufige_Suchworte;
