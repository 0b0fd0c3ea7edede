// The window F_Autokeys: the text analysis and the general words
// (composition only so far).
#pragma once

#include <QWidget>

class DatenGrid;
class QListWidget;
class QPushButton;

class TF_Autokeys : public QWidget {
    Q_OBJECT
public:
    explicit TF_Autokeys(QWidget* parent = nullptr);

    QListWidget* ListBx_im_akt_Text_vorkommende_Worte;
    DatenGrid* DBGrid_Word_allg;
    QPushButton *Bt_Haeufige_Suchw_oeffnen, *Bt_Worte_auflisten, *Bt_Wort_zufuegen, *Bt_Wort_loeschen, *BT__Hilfe,
        *Bt_Key_Fenster_schliessen;
};

extern TF_Autokeys* F_Autokeys;
