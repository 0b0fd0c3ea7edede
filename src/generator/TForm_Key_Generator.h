// The generator window: word, length and pool in, password out as text,
// in groups of three and as a QR code.
#pragma once

#include <QSet>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class TBarcodeQR;

class TForm_Key_Generator : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Key_Generator(QWidget* parent = nullptr);

    // Folder of "ZeichenFundus.txt": the program's own folder.
    QString Programmordner;

    int Seed_Modus = 0;
    QString Seed_Alphabet;
    QString Letzte_Ausgabe;

    // Components (object names as the component names).
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Ed_Eingabe = nullptr;
    QLineEdit* Ed_Max_Laenge = nullptr;
    QLineEdit* Ed_PW_Ausgabe = nullptr;
    QLineEdit* Ed_KeyZeichen = nullptr;
    QFrame* P_Iota = nullptr;
    QPlainTextEdit* Mm_Iota = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TBarcodeQR* BarcodeQR1 = nullptr;
    QLabel* Lb_PW_Laenge = nullptr;
    QPushButton* Bt_Eingabe_erlaubte_Passwort_Zeichen = nullptr;
    QPushButton* Bt_ZW_speichern = nullptr;
    QPushButton* Bt_ZW_abrufen = nullptr;
    QPushButton* Bt_Funktionsweise = nullptr;
    QPushButton* Bt_ueber = nullptr;
    QPushButton* Bt_exit = nullptr;

    QFrame* Pn_Rahmen_erlZeichen = nullptr;
    QFrame* Pn_PW_erlaubte_Zeichen = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Lb_Grossbuchstaben = nullptr;
    QLabel* Lb_KLeinbuchstaben = nullptr;
    QLabel* Lb_Zahlen = nullptr;
    QLabel* Lb_Sonderzeichen = nullptr;
    QLabel* Lb_IOTA_81 = nullptr;
    QPlainTextEdit* Mm_erlaubte_Zeichen = nullptr;
    QLineEdit* Ed_erlaubte_Zeichen = nullptr;
    QPushButton* Bt_Fenster_zu = nullptr;
    QPushButton* Bt_Feld_leeren = nullptr;
    QLineEdit* Ed_PW_Laenge2 = nullptr;
    QLabel* Lb_Passwortlaenge2 = nullptr;
    QPushButton* Bt_Hilfe = nullptr;
    QLabel* Lb_Hinweis_O_I = nullptr;

    QFrame* Pn_Funktioniert = nullptr;
    QPlainTextEdit* Mm_Hilfe = nullptr;
    QPushButton* Bt_Funkt_Ende = nullptr;
    QFrame* Pn_ueber = nullptr;
    QPlainTextEdit* Memo2 = nullptr;

    // Handlers.
    void FormShow();
    void FormMouseEnter();
    void Ed_EingabeKeyUp(int key);
    void Ed_Max_LaengeKeyUp(int key);
    void Ed_PW_Laenge2KeyUp(int key);
    // Answers true when the key is to be discarded.
    bool Ed_KeyZeichenKeyDown();
    void Ed_PW_AusgabeKeyDown();
    void Ed_PW_AusgabeKeyUp();
    void Ed_PW_AusgabeChange();
    void Klasse_Click(QLabel* label, const QString& klassentext);
    void Lb_IOTA_81Click();
    void Bt_Feld_leerenClick();
    void Bt_Fenster_zuClick();
    void Bt_Eingabe_erlaubte_Passwort_ZeichenClick();
    void Bt_ZW_speichernClick();
    void Bt_ZW_abrufenClick();
    void Bt_FunktionsweiseClick();
    void Bt_Funkt_EndeClick();
    void Bt_ueberClick();
    void Bt_exitClick();

    void PW_Listendarstellung(const QString& t);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // What eventFilter does, under the error boundary.
    bool Eingabe_filtern(QObject* objekt, QEvent* ereignis);
    void showEvent(QShowEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    // Keys whose press reached this window and whose release is still due.
    QSet<int> Gedrueckte_Tasten;

    void Aufbauen();
    void Verbinden();
    void Laengen_setzen(const QString& laenge);
    void Klassenfarben_zuruecksetzen();
    // The point lies on the window and on none of its components.
    bool Maus_ueber_dem_Fenster_selbst(const QPoint& punkt) const;
};
