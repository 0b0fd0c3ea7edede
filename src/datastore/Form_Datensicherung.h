// The window Form_Datensicherung.
#pragma once

#include <QWidget>

class TForm_Datensicherung : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Datensicherung(QWidget* parent = nullptr);

    // Backup of the given kind: 1 made, 0 failed or cancelled, 9 encrypt first.
    int Datensicherung_n(int art);
};

extern TForm_Datensicherung* Form_Datensicherung;
