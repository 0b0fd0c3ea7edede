// The crypto window: encrypts or decrypts the shown text or any file, keeps
// the password remembered for the program run (memory only) and shows the
// identifier of a key file. The mode controls map to and from the mode code.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

// How the shown text reaches Reza_eigenen_Text_ver_ent_cryptieren_n: through
// the mask, or by "Quick-Crypt" with the session password.
enum class Cry_Weg { Maske, Quick_Crypt };

class TForm_cry_Maske : public QWidget {
    Q_OBJECT
public:
    // Fixed size: what its controls need.
    static constexpr int Breite = 472, Hoehe = 615;
    // The identifier panel: its place when open, and its top while parked.
    static constexpr QPoint Test_Panel_Ort{16, 244};
    static constexpr int Test_Panel_versteckt = 3378;
    explicit TForm_cry_Maske(QWidget* parent = nullptr);
    ~TForm_cry_Maske() override;

    // 1: decrypt; 0: encrypt. Opening the window takes it from the shown
    // text; the text and file operations hold their own only while they run.
    int Cry_Richtung() const { return cry_richtung; }
    // The mode code the controls show, derived from them ("" before that).
    const QString& Cry_Modus_aktuell() const { return cry_modus_aktuell; }
    // Start values of what the window holds for the program run: no mode code
    // derived, no offer to remember a password made. Controls and the
    // remembered password stay.
    void Zustand_zuruecksetzen();
    // The offer to remember a typed password is made twice again.
    void Session_PW_Anfragen_zuruecksetzen() { session_pw_anfragen = 0; }

    // Code -> controls, text button, colour strips; ends with the code derived from them.
    void Aus_Cry_Modus_Zahl__Masken_Anzeige_bilden(const QString& code);
    // Mode code of the text window's body ("99" while the direction is encryption).
    QString Cry_Modus_aus_Memo_auslesen(const QString& body) const;

    // Direction from the shown text, remembered password, mode controls from its body.
    void Form_cry_Maske_initialisieren();
    // Encrypts or decrypts the shown text; Quick_Crypt takes the remembered
    // password without asking.
    void Reza_eigenen_Text_ver_ent_cryptieren_n(const QString& text, Cry_Weg weg);
    // Empties the remembered password and shows that none is held.
    void Session_PW_loeschen_n();

    // The remembered password: the derived pass phrase, its identifier, the
    // code and the key-file identifier it was derived with. Memory only;
    // every use takes a copy, so only the clear button empties it.
    QString Session_PW, Session_PW_Kennung, Session_Modus, Session_Schluesseldatei_Kennung = QStringLiteral("*");

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    void keyPressEvent(QKeyEvent* e) override;

private:
    // Whether the text button shows the direction an operation holds.
    enum class Richtungsanzeige { Bleibt, Folgt };
    // Holds the direction of one operation and gives the window its own
    // back when the operation ends, by whatever way.
    class Richtung_halten {
    public:
        Richtung_halten(TForm_cry_Maske& f, int richtung, Richtungsanzeige anzeige);
        ~Richtung_halten();
        Richtung_halten(const Richtung_halten&) = delete;
        Richtung_halten& operator=(const Richtung_halten&) = delete;

    private:
        TForm_cry_Maske& f;
        const int vorher;
        const bool gezeigt;
    };

    // Controls -> cry_modus_aktuell, shown in Lb_Cry_Modus_ZCode; Timer_Session off.
    void Aus_Form_Cry_Maske__Modus_Zahlen_Code_bilden__Zahlencode_zeigen();
    // Text button and colour strip from cry_richtung.
    void Richtung_zeigen();
    // Any file: form 1 armoured, 2 binary.
    void beliebige_externe_Festplattendatei_verschluesseln_Vorbereitung(int form);
    void beliebige_externe_Festplattendatei_entschluesseln_Vorbereitung();
    void Session_PW_merken_n();
    void Check_ob_PW_gemerkt__zeigen();
    // Hides the window, then the text window's body-click handling.
    void Cry_Maske_beenden();
    void FormKeyDown(QKeyEvent* e);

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
    // Identifier panel, parked out of view until "Test".
    QWidget* Pn_Test;
    QLineEdit* Ed_Kennung;
    QPushButton *Bt_Kennung_zeigen, *Bt_Kennung_beenden;

    int cry_richtung = 0;
    QString cry_modus_aktuell;
    // Offers to remember a typed password made in this run (two at most).
    int session_pw_anfragen = 0;
    // Identifier of the pass phrase last derived for the shown text.
    QString PW_Kennung_aktuell;
    QString letzte_Datei;
    void Timer_swapTimer();
    void Knoepfe_verbinden();
    void Datei_verarbeiten(int operation);
    void Bt_Text_SchluesseldateiClick();
    void Bt_Kennung_zeigenClick();
    void Bt_Kennung_beendenClick();
};

extern TForm_cry_Maske* Form_cry_Maske;
