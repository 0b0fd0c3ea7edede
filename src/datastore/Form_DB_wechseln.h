// The window Form_DB_wechseln.
#pragma once

#include <QWidget>

// A plain QWidget whose constructor only sets object name and title.
class TForm_DB_wechseln : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DB_wechseln(QWidget* parent = nullptr);
};

extern TForm_DB_wechseln* Form_DB_wechseln;
