// The window Form_SW_Gruppe: adds keywords to the group of the keyword
// chosen in the list window, and removes members again.
#pragma once

#include <QWidget>

class DatenGrid;
class QLabel;
class QPushButton;

class TForm_SW_Gruppe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SW_Gruppe(QWidget* parent = nullptr);

    // Removes the yellow list's keyword from the group after a question.
    void SchlagwortvonGruppeloesen_n();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Adds the keyword chosen here to the group of the list window's keyword.
    void SchlagwortzurGruppehinzufuegen_n();

    // All keywords to choose a group member from (QSchlag_mn_Auswahl).
    DatenGrid* DBGrid_Schlagw_Gruppe_alle;
    QPushButton *Bt_SWGrp_add, *BtPnEEnde;
    QLabel *Lb_Schlagwort_Gruppe, *Lb_Hinweis;
};

extern TForm_SW_Gruppe* Form_SW_Gruppe;
