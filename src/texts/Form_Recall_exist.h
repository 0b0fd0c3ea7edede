// The window Form_Recall_exist: the recall notice shown at start.
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class TForm_Recall_exist : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Recall_exist(QWidget* parent = nullptr);

    // Shows the notice at this place with the recall lines, on red when
    // recalls are due.
    void Recalls_zeigen(const QPoint& ort, const QStringList& zeilen, bool faellige);

private:
    void Bt_Recalls_zeigenClick();
    void Bt_Recall_exist_exitClick();

    QPlainTextEdit* Mm_Recall_exist;
    QPushButton *Bt_Recalls_zeigen, *Bt_Recall_exist_exit;
};

extern TForm_Recall_exist* Form_Recall_exist;
