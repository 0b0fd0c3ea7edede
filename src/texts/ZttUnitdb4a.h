// The window ZttUnitdb4a: the new-text mask. A new text is written here and
// stored as a new row of tText.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TZttUnitdb4a : public QWidget {
    Q_OBJECT
public:
    // Narrowest width that shows its header line and button row whole.
    static constexpr int Mindestbreite = 720;
    explicit TZttUnitdb4a(QWidget* parent = nullptr);

    // Checks, stores, shows the new text and offers a keyword link.
    void Neueingabe_via_Maske();
    // Fills title, text and hint; stores nothing.
    void Felder_fuellen(const QString& titel, const QString& text, const QString& hinweis);
    // The focus on the save button, so one key stores what was filled in.
    void Speichern_fokussieren();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    friend void Neueingabe_Maske_zeigen();

    // 0 ok; +1 title, +2 text shorter than 3 bytes (UTF-8); shows the message.
    int Text_Speichern__Check(const QString& titel, const QString& text);
    // Fills the fields from a chosen file; stores nothing.
    void File_Laden();
    // Empties the fields after a question.
    void Neueingabefelder_leeren();
    // Hides the mask; the fields keep their content.
    void Neueingabe_beenden();
    // Empties the fields and hides the mask.
    void Neueingabemaske_entfernen();

    QLineEdit* EdNotizenTitelA;
    QPlainTextEdit *MemoNotizenTextA, *MemoNotizenHinweisA;
    QWidget* Pn_Knoepfe;
    QPushButton *BtNeuTextspeichern, *BtFileLaden, *BtNotizenleeren, *BTFensterzu;
    QLabel *Lb_Titel, *Lb_Hinweise, *Lb_Neueingabe, *Lb_Verschlagworten;

    // Key preview: true when the key was the mask's own or the dispatcher took it.
    bool Taste(QKeyEvent* e);
};

extern TZttUnitdb4a* ZttUnitdb4a;

// Shows the mask in front with the focus on the title.
void Neueingabe_Maske_zeigen();
