// The window Form_SW_Gruppe: keyword groups (composition only so far).
#pragma once

#include <QWidget>

class DatenGrid;

class TForm_SW_Gruppe : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SW_Gruppe(QWidget* parent = nullptr);

    // All keywords to choose a group member from (QSchlag_mn_Auswahl).
    DatenGrid* DBGrid_Schlagw_Gruppe_alle;
};

extern TForm_SW_Gruppe* Form_SW_Gruppe;
