// The window for a decrypted text (shell: caption, colour, size).
#pragma once

#include <QWidget>

class TForm_decry : public QWidget {
    Q_OBJECT
public:
    explicit TForm_decry(QWidget* parent = nullptr);
};

extern TForm_decry* Form_decry;
