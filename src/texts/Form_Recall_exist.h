// The window Form_Recall_exist.
#pragma once

#include <QWidget>

class TForm_Recall_exist : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Recall_exist(QWidget* parent = nullptr);
};

extern TForm_Recall_exist* Form_Recall_exist;
