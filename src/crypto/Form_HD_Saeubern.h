// The free-space wipe window: fills the free space of the partition of a
// chosen folder with filler files in a new folder, then removes that folder
// or keeps it for the user to free space by hand.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_HD_Saeubern : public QWidget {
    Q_OBJECT
public:
    // Fixed size: what its controls need.
    static constexpr int Breite = 632, Hoehe = 717;
    explicit TForm_HD_Saeubern(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    // The wipe run.
    void Bt_Vorgang_startenClick();
    void Bt_Vorgang_abbrechenClick();
    void Bt_Wipe_Verzeichnis_sehenClick();
    void Bt_Saeubern_verlassenClick();

    // 1 after "Vorgang abbrechen" during a run; the run looks every tenth file.
    int Abbruch_Wipe = 0;

    QLabel *Label1, *Label2, *Lb_zaehler, *Label4, *Lb_intermitt_Ordner, *Label5, *Label6, *Label7, *Label8, *Label9;
    QPlainTextEdit* Mm_Saeubern_erklaerung;
    QLineEdit *Ed_Ordner_Intermitt, *ED_Wipe_verzeichnis;
    QPushButton *Bt_Vorgang_abbrechen, *Bt_Vorgang_starten, *Bt_Wipe_Verzeichnis_sehen, *Bt_Saeubern_verlassen;

    // The buttons while a run goes on (true) or as FormShow leaves them.
    void Knoepfe_im_Lauf(bool lauf);
    // Removes the files of a run and the folder; says so when the folder stays.
    void Ordner_entfernen(const QString& ordner, int anzahl);
    void Abbruch_Pfad(const QString& ordner, int anzahl);
};

extern TForm_HD_Saeubern* Form_HD_Saeubern;
