// The window Form_Arbbla: the worksheet (composition only so far).
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Arbbla : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Arbbla(QWidget* parent = nullptr);

    QLineEdit* Ed_Arbla_Titel;
    QPlainTextEdit *Mm_Arbla_Text, *Mm_Arbbla_Hinweise;
    // Outside the visible area: the rID of the text held ("" when none) and its link.
    QLineEdit *Ed_Arbla_ID, *Ed_Arbla_Link;
    QPushButton *Bt_ArbBla_speichern_beenden, *Bt_ArbBla_abbrechen, *Bt_Arbbla_Schrift_groesser,
        *Bt_Arbbla_Schrift_kleiner, *Bt_Hilfe_Arbeitsblatt;
};

extern TForm_Arbbla* Form_Arbbla;
