// The window Form_Arbbla: the worksheet, a large editor for one text. It
// remembers the text it holds by rID and database, and stores back exactly
// there.
#pragma once

#include "datastore/Textzeile.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TForm_Arbbla : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Arbbla(QWidget* parent = nullptr);

    // Opens the worksheet on a text: the words and link of eingabe (the text
    // window's fields) and the text's rID.
    void Arbeitsblatt_oeffnen_nn(const Textzeile& eingabe, const QString& text_id);
    // Lays the fields out for the window size.
    void Arbbla_Felder_Groesse();

    // The rID of the text held, of whichever database ("" when none).
    QString Offene_Text_ID() const { return gehaltene_id; }
    // The rID of the text held, when it belongs to the open database ("" otherwise).
    QString Gehaltene_Text_ID() const;
    bool Haelt_Text(const QString& text_id) const;
    // Empties title and body and lets go of the text held.
    void Arbeitsblatt_leeren();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Stores the text window and then the worksheet, closes, relocates.
    void Arbbla_beenden_und_Text_aendern();
    // Empties, hides and shows the current text again.
    void Arbeitsblatt_schliessen();
    // The question before leaving without storing; closes on Yes.
    void Abbrechen_fragen();

    QLineEdit* Ed_Arbla_Titel;
    QPlainTextEdit *Mm_Arbla_Text, *Mm_Arbbla_Hinweise;
    // Outside the visible area: show the rID of the text held and its link.
    QLineEdit *Ed_Arbla_ID, *Ed_Arbla_Link;
    QPushButton *Bt_ArbBla_speichern_beenden, *Bt_ArbBla_abbrechen, *Bt_Arbbla_Schrift_groesser,
        *Bt_Arbbla_Schrift_kleiner, *Bt_Hilfe_Arbeitsblatt, *Bt_Hilfe_Arbeitsblatt_Ende;
    QWidget *Pn_Erklaerung, *Pn_Hilfe_Arbeitsblatt;
    QPlainTextEdit* MM_Hilfe_Arbeitsplatz;

    void Schrift_aendern(int schritt);
    // The worksheet's words had no text to go to: offered as a new text.
    bool Als_neuen_Text_anbieten();
    // The worksheet's words and the held link, as the row of the text id.
    Textzeile Blattinhalt(const QString& id) const;
    bool Taste_im_Memo(QKeyEvent* e);
    // The text held: its rID ("" when none), its link and its database file.
    QString gehaltene_id, gehaltener_link, datenbank;
};

extern TForm_Arbbla* Form_Arbbla;
