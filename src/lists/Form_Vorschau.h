// The window Form_Vorschau.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TForm_Vorschau : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Vorschau(QWidget* parent = nullptr);

    QPlainTextEdit* Mm__Vorschau;
};

extern TForm_Vorschau* Form_Vorschau;
