// The modal password and PIN dialog: a new password typed twice, a password
// typed once, or a PIN of digits clicked on a pad whose order is shuffled
// after every digit. Every edit echoes "*".
#pragma once

#include <QString>
#include <QWidget>

class QEventLoop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TF_PWEingabe_Maske : public QWidget {
    Q_OBJECT
public:
    explicit TF_PWEingabe_Maske(QWidget* parent = nullptr);

    // Each shows the window modally and gives the accepted entry, "" when cancelled.
    QString PW_Eingabe_2Felder_n();
    QString PW_Eingabe_1Feld_n();
    QString PW_Eingabe_PIN();

    // Wipes an accepted entry not yet handed over.
    void Ergebnis_vergessen();
    // Whether an accepted entry is held; none is between two entry calls.
    bool Ergebnis_gehalten() const { return !PW_Ergebnis.isEmpty(); }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The accepted entry until the entry call hands it over (and empties it).
    QString PW_Ergebnis;

    // What eventFilter does, under the error boundary.
    bool Eingabe_filtern(QObject* o, QEvent* e);
    // Ten new random digits on the pad labels, left to right.
    void Zahl_Eingabe_init();
    // Empties the edits, disables the OK buttons, hides and ends the modal state.
    void Passwort_Eingabe_schliessen();

    int Eingabe_Modus = 0;
    int Nur_Zahlen = 0;
    int Mindest_Zeichen = 0;
    QString Eingabe_Titel;

    QWidget* Pn_cry;
    QLabel* Lb_PW_neu;
    QLabel* Lb_Eingabezahl_1;
    QLineEdit* Ed_PW1;
    QLineEdit* Ed_PW2;
    QPushButton* Bt_PW_cry_ok;
    QPushButton* Bt_close;

    QWidget* Pn_Decry;
    QLabel* Lb_PW_eingeben;
    QLabel* Lb_Eingabezahl_2;
    QLineEdit* Ed_PW_decry;
    QPushButton* Bt_PW_decry_ok;
    QPushButton* Bt_close1;

    QWidget* Pn_Zahleingabe;
    QLabel* Lb_PIN_Eingabe;
    QLabel* Lb_Eingabezahl_3;
    QLineEdit* Ed_ZahlZeigen;
    QLabel* Lb_zahl[10];
    QPushButton* Bt_Zahlen_Eingabe_ok;
    QPushButton* BT_Zahl_Eingabe;
    QPushButton* Bt_Zahlen_Eingabe_Abbrechen;
    QPlainTextEdit* Memo1;

    QString modal_zeigen(int modus, int nur_zahlen, int mindest, const QString& titel);
    void FormShow();
    void Verschluesseln_abschliessen();
    void Entschluesseln_abschliessen();
    void Zahlen_Eingabe_ok();
    void Eingabe_abbrechen();
    void OK_Knoepfe_pruefen();
    bool Taste_gedrueckt(QLineEdit* ed, int taste, const QString& text);
    // The character filter of all four edits, for typed and inserted text
    // alike: with Nur_Zahlen 1 only "0".."9" stay.
    QString Zeichen_filtern(const QString& text) const;

    QEventLoop* modal_schleife = nullptr;
};

extern TF_PWEingabe_Maske* F_PWEingabe_Maske;
