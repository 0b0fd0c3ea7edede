// The window ZttUnitdb4a: the new-text mask (composition only so far).
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

class TZttUnitdb4a : public QWidget {
    Q_OBJECT
public:
    explicit TZttUnitdb4a(QWidget* parent = nullptr);

    QLineEdit* EdNotizenTitelA;
    QPlainTextEdit *MemoNotizenTextA, *MemoNotizenHinweisA;
};

extern TZttUnitdb4a* ZttUnitdb4a;
