// The window F_Autokeys.
#pragma once

#include <QWidget>

class TF_Autokeys : public QWidget {
    Q_OBJECT
public:
    explicit TF_Autokeys(QWidget* parent = nullptr);
};

extern TF_Autokeys* F_Autokeys;
