// The window Form_Recall_exist: the recall notice shown at start.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TForm_Recall_exist : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Recall_exist(QWidget* parent = nullptr);

    void Bt_Recalls_zeigenClick();
    void Bt_Recall_exist_exitClick();

    QPlainTextEdit* Mm_Recall_exist;
    QPushButton *Bt_Recalls_zeigen, *Bt_Recall_exist_exit;
};

extern TForm_Recall_exist* Form_Recall_exist;
