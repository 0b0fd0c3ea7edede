// The free-space wipe window (shell: caption, colour, size).
#pragma once

#include <QWidget>

class TForm_HD_Saeubern : public QWidget {
    Q_OBJECT
public:
    explicit TForm_HD_Saeubern(QWidget* parent = nullptr);
};

extern TForm_HD_Saeubern* Form_HD_Saeubern;
