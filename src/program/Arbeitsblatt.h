// The start window and main form: start page and first-start consent.
#pragma once

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TArbeitsblatt : public QWidget {
    Q_OBJECT
public:
    explicit TArbeitsblatt(QWidget* parent = nullptr);

    // The stamp of the last program start as the settings file keeps it; the
    // label shows it only once a program end has written a real one.
    const QString& Letzter_Programmstart() const { return Startstempel; }
    void Letzten_Programmstart_setzen(const QString& stempel);
    // The database the start opens: the one the settings file names, or the
    // demonstration database when that file cannot be used.
    const QString& Startdatenbank() const { return Start_DB; }
    void Startdatenbank_setzen(const QString& pfad) { Start_DB = pfad; }
    // Hides the window with its consent page once the list window took over.
    void Startseite_ausblenden();

    // The hot-key dispatcher of every window; true when the key is taken
    // from the focused control.
    bool FormKeyDown(QKeyEvent* taste);

protected:
    void showEvent(QShowEvent* e) override;
    // FormCloseQuery: the main form never closes through the window manager.
    void closeEvent(QCloseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Start page.
    QWidget* Pn_ErsterStart_Leerfeld;
    QPlainTextEdit* Mm_Eingangstext;
    QPushButton* Bt_okok;
    QLabel* Lb_letzter_Programmstart;
    QLabel* Lb_Shaped_ArbBlatt;

    // First-start consent page with its greeting panel on top.
    QWidget* Pn_ErsterStart_Zustimmung;
    QPushButton* Bt____ja_einverstanden;
    QPushButton* Bt____nein;
    QLabel* Lb_Hinweis_Windows10;
    QWidget* Pn_Windows10;
    QWidget* Pn_aufgehts;
    QPushButton* Bt_aufgehts;

    // The start sequence (runs when the window is shown).
    void FormShow();
    void Init_gibts();
    void Init_gibt_es_nicht();

    void Bt_okokClick();
    void Bt____ja_einverstandenClick();
    void Bt____neinClick();
    void Bt_aufgehtsClick();
    void FormMouseEnter();

    QString Startstempel;
    QString Start_DB;

    // Builds the pages and components (Arbeitsblatt_Aufbau.cpp).
    void Aufbauen();
};

extern TArbeitsblatt* Arbeitsblatt;
