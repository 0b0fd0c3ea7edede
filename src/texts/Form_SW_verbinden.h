// The window Form_SW_verbinden: merges one keyword (red field) into another
// (green field); the texts of the vanishing one move to the kept one.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_SW_verbinden : public QWidget {
    Q_OBJECT
public:
    explicit TForm_SW_verbinden(QWidget* parent = nullptr);

    // Shows the window with this keyword as the one that stays and the
    // vanishing one still to choose.
    void Oeffnen_mit_bleibendem(const QString& schlagwort_id, const QString& schlagwort);
    // 1 merged, 0 declined or refused.
    int SW_zusammenfuehren_performen(const QString& verschwindet_id, const QString& bleibt_id,
                                     const QString& verschwindet, const QString& bleibt);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Enables the merge button, or disables it with the reason.
    void SW_verbinden_Meldung();
    void Form_SW_verbinden_unsichtbar_machen();
    void BtZusokClick();

    QPlainTextEdit* MmZus;
    QLineEdit *Ed_Zus_bleibt, *Ed_SW_verschwindet;
    QPushButton *BtZusok, *BtZusokabbrechen;
    // Outside the visible panel: the two ids.
    QLineEdit *Ed_SW_ID_bleibt, *Ed_SW_ID_zusammengefuehrt;
};

extern TForm_SW_verbinden* Form_SW_verbinden;
