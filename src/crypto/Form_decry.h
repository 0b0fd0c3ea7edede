// The window of a decrypted text: the database keeps the encrypted form;
// from here the text is encrypted again and stored, stored in plain after a
// warning, or left without storing. Its close button is refused.
#pragma once

#include "datastore/Textzeile.h"

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What a decrypted text was decrypted with, and so what its re-encryption
// needs: the pass phrase, its identifier, the mode code, the key-file
// identifier and the paranoid flag.
struct Decry_Zustand {
    QString Decry_PW;
    QString PW_Kennung = QStringLiteral("*");
    QString Cry_Modus = QStringLiteral("*");
    QString Datei_Kennung = QStringLiteral("*");
    int Paranoid = 0;
};

class TForm_decry : public QWidget {
    Q_OBJECT
public:
    // Narrowest width that shows both button rows whole.
    static constexpr int Mindestbreite = 690;
    explicit TForm_decry(QWidget* parent = nullptr);

    // Opens a decrypted text with the state it was decrypted with. The window
    // keeps that state until the text is stored or left; nothing else changes it.
    void Entschluesselten_Text_zeigen(const QString& klartext, const QString& titel, const QString& hinweis,
                                      const QString& id, Decry_Zustand zustand);
    const Decry_Zustand& Zustand() const { return zustand; }
    // The rID of the decrypted text; not empty while one is open.
    QString Offene_Text_ID() const { return text_id; }
    // Hides the window and forgets the open record (title, hint and labels stay).
    void Unit_Decry_beenden();
    // Lays the panels and memos out for the window's size.
    void Decry_Groesse_aendern();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Encrypts the text again with the pass phrase it was decrypted with, stores, closes.
    void Rotes_Textfeld_neu_verschluesseln_und_Verlassen_neu();
    // Stores the text in plain after a question, closes.
    void UNverschluesselt_abspeichern_und_verlassen();
    // Closes without storing after a question.
    void DeCry_Seite_ohne_Sicherung_verlassen();

    QWidget *Panel_CryMemo, *Pn_decry_Einleitungstext, *Pn_decry_Hinweistext, *Pn_cry_decry_Modi, *Pn_Buttons_decry;
    QLineEdit* Ed_Decry_Titel;
    QPlainTextEdit *Mm_decry2, *Mm_Dec_Hinweis_Text;
    QPushButton *Bt_cry_sichern_neu_verschluesseln_und_verlassen, *Bt_cry_entschluesseln_verlassen1, *Bt_Cry_Abbruch,
        *Bt_cry_Hilfe, *Bt_Cry_Wortsuche;
    // Word search.
    QWidget *Pn_Wortsuche_cry, *Pn_Wortsuche;
    QLineEdit* Ed_Wort_suchen_cry;
    QPushButton *Bt_Wort__suchen, *Bt_Wort__suchen_Ende;
    // Show the open text's identifier, paranoid flag, mode code and key-file identifier.
    QLabel *Lb_Cry_PW_Hash, *Lb_Paranoid_1_oder_0, *Lb_Cry_Modus, *Lb_Cry_File_Hash;
    // Help panel, parked at left 4048 until F1.
    QWidget* Pn_erklaerung_cry;
    QPlainTextEdit* Mm_erklaerung_cry;
    QPushButton* Bt_Hilfe_ausblenden;
    // Outside the visible area: shows the rID of the decrypted text.
    QLineEdit* Ed_DeCry_Id;

    Decry_Zustand zustand;
    QString text_id;
    // The labels from the open text's state.
    void Crypt_Modus_anzeigen();
    // True when the key was one of the window's own.
    bool Taste(QKeyEvent* e);
    void Wortsuche_zeigen();
    void Wort_suchen();
    void Wortsuche_beenden();
    void Hilfe_zeigen(bool an);
    // Stores the record under its own id, then lists, shows it and closes.
    void Speichern_und_schliessen(const QString& body);
    // The open record to store: its rID, the title and hint fields, the body
    // given and the record's own link.
    Textzeile Zu_speichern(const QString& body) const;
};

extern TForm_decry* Form_decry;
