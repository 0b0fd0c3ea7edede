// The window Form_Shortcut: the two-letter command box. A code typed into
// the edit (or clicked in the list) runs its operation and closes the box;
// anything else of two bytes or more is rejected with a red notice.
#pragma once

#include <QPoint>
#include <QWidget>

struct Shortcut;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Shortcut : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Shortcut(QWidget* parent = nullptr);

    // Opens the box empty at a place: open, minimised or behind another
    // window, it comes to the front and its edit takes the keyboard.
    void Oeffnen_bei(const QPoint& ort);
    // Hides the box and parks it out of sight (at start).
    void Beiseite_legen();

    // Checks the input (the edit's text) against the codes and runs the
    // match; anything else only counts by its length in bytes.
    void Eingabe_checken(const QString& eingabe);
    // Hides the box and shows the examples window at the screen's right edge.
    void Bt_AnwendungsbeispielClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Ed_ScreenshotKeyUp(int taste);
    void Mm_ShortcutMouseUp();

    QLineEdit* Ed_Screenshot;
    QLabel *Lb_ungueltig, *Label1;
    QPushButton* Bt_Anwendungsbeispiel;
    QPlainTextEdit* Mm_Shortcut;

    void Ausfuehren(const Shortcut& s);
};

extern TForm_Shortcut* Form_Shortcut;
