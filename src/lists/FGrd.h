// The window FGrd.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class TFGrd : public QWidget {
    Q_OBJECT
public:
    explicit TFGrd(QWidget* parent = nullptr);

    // Start routine of the list window (after the start page's button).
    void Erster_Start_n();
    // Layout of the lists for the window's size.
    void FGrd_Resizen();
    // Folds the side panels in.
    void Alles_einklappen();
    // Warning line: kind 0 green, otherwise red.
    void Lb_Warnung_betreten(const QString& text, int art);

    // Call statistics: 30 s, one-shot.
    QTimer* Timer_Aufruf_Zaehler_und_Historie;
};

extern TFGrd* FGrd;
