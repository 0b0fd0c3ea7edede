// The window Form_Import.
#pragma once

#include <QWidget>

class TForm_Import : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Import(QWidget* parent = nullptr);
};

extern TForm_Import* Form_Import;
