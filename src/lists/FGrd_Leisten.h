// The fold-out strips at the list window's left edge: each opens to its caption
// while the pointer is on it and folds in again when the pointer leaves.
#pragma once

#include <QObject>

class QEvent;
class QWidget;
class Tafel;

class FGrd_Leisten : public QObject {
public:
    // Builds the strips on `fenster`, which owns it.
    explicit FGrd_Leisten(QWidget* fenster);

    void Alles_einklappen();

    Tafel *Pn_Recall_erstellen_Klapp, *Pn_gemerkteTitel_zeigen, *Pn__Arbeitsblatt_oeffnen;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};
