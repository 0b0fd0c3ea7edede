#include "texts/ZttUnitdb4a.h"

#include "platform/Bausteine.h"

#include <QLineEdit>
#include <QPlainTextEdit>

TZttUnitdb4a* ZttUnitdb4a = nullptr;

TZttUnitdb4a::TZttUnitdb4a(QWidget* parent) : QWidget(parent)
{
    setObjectName("ZttUnitdb4a");
    setWindowTitle(QStringLiteral("Neueingabe Text"));
    resize(720, 673);

    EdNotizenTitelA = Baustein<QLineEdit>(this, "EdNotizenTitelA", QRect(10, 10, 700, 26));
    MemoNotizenTextA = Baustein<QPlainTextEdit>(this, "MemoNotizenTextA", QRect(10, 44, 700, 480));
    MemoNotizenHinweisA = Baustein<QPlainTextEdit>(this, "MemoNotizenHinweisA", QRect(10, 532, 700, 90));
}
