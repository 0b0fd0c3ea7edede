// The window Form_Alles_Loeschen: deletes all listed texts, or all texts
// that are not listed, once "JA" is typed into the field of that choice.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Alles_Loeschen : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Alles_Loeschen(QWidget* parent = nullptr);
    // Shows the window in front, beside the text window.
    void Oeffnen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // modus 1: the listed texts; 0: the texts not listed.
    void Datensaetze_loeschen(int modus);
    // Empties the fields, enables and hides the window.
    void Ende_loeschen();

    QPlainTextEdit *Memo1, *Memo2, *Memo3;
    QLineEdit *Edit_Loe1, *Edit_Loe2;
    QLabel *Label1, *Label2;
    QPushButton* BT_Ende;

    // The key release that completes "JA" in a field.
    void Ausloesen(QLineEdit* feld, int modus);
};

extern TForm_Alles_Loeschen* Form_Alles_Loeschen;
