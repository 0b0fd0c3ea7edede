// The window Form_Vorschau.
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TForm_Vorschau : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Vorschau(QWidget* parent = nullptr);

    // Shows the text beside the text window, in the body's font one size smaller, and raises the window.
    void Vorschau_zeigen(const QString& text);
    // Shown and the active window: the focus went to the preview.
    bool Ist_aktiv() const;
    // Shown and under the mouse pointer.
    bool Unter_Zeiger() const;

private:
    QPlainTextEdit* Mm__Vorschau;
};

extern TForm_Vorschau* Form_Vorschau;
