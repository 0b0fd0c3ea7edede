// The window Form_Wort_austauschen: the word replacement (composition only so far).
#pragma once

#include <QWidget>

class QPushButton;

class TForm_Wort_austauschen : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Wort_austauschen(QWidget* parent = nullptr);

    QPushButton *Bt_Wort_tauschen_Titelfeld, *Bt_Wort_tauschen_Haupttextfeld, *Bt_Wort_tauschen_Hinweisfeld,
        *Bt_Dasi_zeit, *Bt_Ende;
};

extern TForm_Wort_austauschen* Form_Wort_austauschen;
