// The start window and main form: start page and first-start consent.
#pragma once

#include <QWidget>

class TArbeitsblatt : public QWidget {
    Q_OBJECT
public:
    explicit TArbeitsblatt(QWidget* parent = nullptr);

protected:
    // The main form never closes through the window manager.
    void closeEvent(QCloseEvent* e) override;
};

extern TArbeitsblatt* Arbeitsblatt;
