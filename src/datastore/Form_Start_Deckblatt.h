// The window Form_Start_Deckblatt.
#pragma once

#include <QWidget>

// Holds no data; a parent passed in owns and deletes it.
class TForm_Start_Deckblatt : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Start_Deckblatt(QWidget* parent = nullptr);
};

extern TForm_Start_Deckblatt* Form_Start_Deckblatt;
