// The window Form_Haeufige_Suchworte.
#pragma once

#include <QWidget>

class TForm_Haeufige_Suchworte : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Haeufige_Suchworte(QWidget* parent = nullptr);

    void Keywords_laden();
    void Keywords_speichern();
};

extern TForm_Haeufige_Suchworte* Form_Haeufige_Suchworte;
