// The window ZttUnitdb4a.
#pragma once

#include <QWidget>

class TZttUnitdb4a : public QWidget {
    Q_OBJECT
public:
    explicit TZttUnitdb4a(QWidget* parent = nullptr);
};

extern TZttUnitdb4a* ZttUnitdb4a;
