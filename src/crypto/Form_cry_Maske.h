// The crypto window. So far: the mode controls and their mapping to and
// from the mode code, the text button's caption and the colour strips.
#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

class TForm_cry_Maske : public QWidget {
    Q_OBJECT
public:
    explicit TForm_cry_Maske(QWidget* parent = nullptr);
    ~TForm_cry_Maske() override;

    // 1: the text operation will decrypt; 0: it will encrypt.
    int Cry_Richtung = 0;

    // Controls -> Cry_Modus_aktuell, shown in Lb_Cry_Modus_ZCode; Timer_Session off.
    void Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
    // Code -> controls, text button, colour strips; ends with the code derived from them.
    void Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(const QString& code);
    // Mode code of the text window's body ("99" while the direction is encryption).
    QString Cry_Modus_aus_Memo_auslesen(const QString& body) const;

    QRadioButton* RB_Cry_classic;
    QRadioButton* RB_Cry_paranoid;
    QWidget* PN_Wahl_Verschluesselung;
    QCheckBox* CB_Pin_zusaetzlich;
    QCheckBox* CB_schluesseldatei;
    QLabel* Lb_Cry_Modus_ZCode;
    QPushButton* Bt_Text_ver_ent_schluesseln;
    QWidget* PN_Cry_Farbe;
    QWidget* Pn_Farbe_paranoid;
    QWidget* Pn_Farbe_paranoid2;
    QWidget* Pn_Farbe_Paranoid3;
    QLabel *Label1, *Label2, *Label4, *Label38, *Pn_PW_ist_gemerkt;
    QPushButton *Bt_Datei_verschluesseln_Ascii, *Bt_Datei_verschluesseln_binaer, *Bt_Datei_entschluesseln,
        *Bt_Session_PW_merken, *Bt_Session_PW_loeschen, *Bt_Text_Schluesseldatei, *Bt_Krypto_Hilfe, *Bt_Krypto_Ende;
    // Where gpg comes from and where its licence terms are found.
    QPlainTextEdit* Memo1;
    QTimer* Timer_Session;
    QTimer* Timer_swap;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Timer_swapTimer();
};

extern TForm_cry_Maske* Form_cry_Maske;
