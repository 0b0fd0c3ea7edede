// The window Form_Pfade.
#pragma once

#include <QWidget>

// Adds no state of its own to QWidget.
class TForm_Pfade : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Pfade(QWidget* parent = nullptr);
};

extern TForm_Pfade* Form_Pfade;
