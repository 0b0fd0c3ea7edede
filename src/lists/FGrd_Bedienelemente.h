// The control-size panel of the list window: a red frame around the panel with
// the default sizes and the edits for new sizes of button texts and other texts;
// hidden until its menu item shows it.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class FGrd_Bedienelemente : public QObject {
public:
    // Builds the panel on `klient`; `besitzer` owns it.
    FGrd_Bedienelemente(QObject* besitzer, QWidget* klient);

    void Zeigen();
    void Ausblenden();
    // The default sizes it shows.
    void Standardgroessen_zeigen(int button, int texte);
    // Takes the default sizes into the edits and applies them.
    void Standard_uebernehmen();
    // Applies the sizes of the edits; a text that is no number is refused.
    void Neue_uebernehmen();

    QWidget *Pn_Bedienelemente_rot, *Pn_Bedienelemente;
    QPlainTextEdit* Memo1;
    QLabel *Lb_Bedien6, *Lb_Bedien7, *Lb_Bedien8, *Lb_Bedien9, *Lb_Default_Wert_Button, *Lb_Default_Wert_Texte;
    QLineEdit *Ed_Neue_Button_Groesse, *Ed_Neue_Texte_Groesse;
    QPushButton *Bt_Neue_Groessen_uebernehmen, *Bt_Default_uebernehmen, *Bt_Textgroesse_Ende;
};
