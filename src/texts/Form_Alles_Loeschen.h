// The window Form_Alles_Loeschen.
#pragma once

#include <QWidget>

class TForm_Alles_Loeschen : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Alles_Loeschen(QWidget* parent = nullptr);
};

extern TForm_Alles_Loeschen* Form_Alles_Loeschen;
