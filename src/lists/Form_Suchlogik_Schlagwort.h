// The window Form_Suchlogik_Schlagwort.
#pragma once

#include <QWidget>

class TForm_Suchlogik_Schlagwort : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Suchlogik_Schlagwort(QWidget* parent = nullptr);
};

extern TForm_Suchlogik_Schlagwort* Form_Suchlogik_Schlagwort;
