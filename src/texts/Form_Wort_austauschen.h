// The window Form_Wort_austauschen: replaces a character string in the
// titles, bodies or hints of all texts or of the listed texts.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Wort_austauschen : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Wort_austauschen(QWidget* parent = nullptr);

    // Shows the window with wort in both fields and empty display labels.
    void Oeffnen(const QString& wort);

private:
    // Replaces in one column: 1 body, 2 hint, 3 title.
    void Wort_Tauschen(int feld);

    QLineEdit *Ed_Worttausch_altes_Wort, *Ed_Worttausch_neues_Wort;
    QLabel *Lb_Worttausch_altes_Wort, *Lb_Worttausch_neues_Wort;
    QCheckBox* CheckBox_Tauschen;
    QPlainTextEdit* Memo_Erklaerung;
    QPushButton *Bt_Wort_tauschen_Titelfeld, *Bt_Wort_tauschen_Haupttextfeld, *Bt_Wort_tauschen_Hinweisfeld,
        *Bt_Dasi_zeit, *Bt_Ende;
};

extern TForm_Wort_austauschen* Form_Wort_austauschen;
