#include "texts/ZttUnitdb4a.h"

TZttUnitdb4a* ZttUnitdb4a = nullptr;

TZttUnitdb4a::TZttUnitdb4a(QWidget* parent) : QWidget(parent)
{
    setObjectName("ZttUnitdb4a");
    setWindowTitle(QStringLiteral("Neueingabe Text"));
}
