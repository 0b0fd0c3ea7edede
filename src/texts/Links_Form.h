// The window Links_Form: the link list, a free text of favourite links kept
// in "Links.txt"; the link under the caret opens with F4 or a double click.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TLinks_Form : public QWidget {
    Q_OBJECT
public:
    explicit TLinks_Form(QWidget* parent = nullptr);

    // Lays the panel's components out for the window size.
    void Groesse_resize();
    // Loads "Links.txt" into the memo; a missing file is written from the memo.
    void Links_laden();
    // Writes the memo to "Links.txt" (atomically; a failure is ignored).
    void Links_speichern();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Dropped files are accepted and ignored.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Opens the link at the caret with the desktop's handler; an empty one is not opened.
    void Link_oeffnen();
    // Saves and hides (Esc, Bt_Links_ende).
    void Links_ende();
    // Shows or hides the word search above the list.
    void Wortsuche_zeigen(bool zeigen);

    QWidget* Pn_Links;
    // The lines of "Links.txt".
    QPlainTextEdit* Mm_Links;
    QPushButton* Bt_Links_ende;
    QLabel *MM_LInks_Label1, *MM_LInks_Label2;
    QWidget* Pn_Wortsuche_Links;
    QLineEdit* Ed_Wort_suchen_cry;
    QPushButton *Bt_Wort__suchen, *Bt_Wort__suchen_Ende;

    // Esc and Ctrl+F anywhere, F4 in the memo; true when consumed.
    bool Taste(QObject* o, QKeyEvent* e);
};

extern TLinks_Form* Links_Form;
