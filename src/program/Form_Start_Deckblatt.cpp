/*
 * Asks for the name of a new database and starts its creation. The constructor builds the input
 * panel and lays a cover over it; Neue_Datenbank_anbieten moves the cover away, resets the input
 * and shows the window. Each change of the name runs through a filter that also switches the
 * create button. The button and the Return key end in the same click handler, which checks the
 * name, runs a backup through Form_Datensicherung and then creates the database, so that window
 * must exist by then.
 */
#include "program/Form_Start_Deckblatt.h"
#include "platform/Bausteine.h"

#include "datastore/Datenbank_Erstellung.h"
#include "datastore/Datenbankname.h"
#include "datastore/Sicherung_Dateinamen.h"
#include "platform/Dialoge.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TForm_Start_Deckblatt* Form_Start_Deckblatt = nullptr;

TForm_Start_Deckblatt::TForm_Start_Deckblatt(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Start_Deckblatt");
    setWindowTitle(QStringLiteral("Zettora"));
    resize(440, 416);

    // rect() already reflects the resize above, so the panel measures 420 x 396 at (10, 10).
    // Neue_Datenbank_anbieten sets the same geometry again.
    Pn_NeueDB_anlegen = Baustein<QWidget>(this, "Pn_NeueDB_anlegen", rect().adjusted(10, 10, -10, -10));

    Label_Zettora = Beschriftung_neu(Pn_NeueDB_anlegen, "Label_Zettora", QStringLiteral("Zettora "), {20, 10, 380, 40});
    QFont gross = Label_Zettora->font();
    gross.setPointSize(gross.pointSize() + 14);
    gross.setItalic(true);
    Label_Zettora->setFont(gross);
    Label_persoenlich = Beschriftung_neu(Pn_NeueDB_anlegen, "Label_persoenlich",
                                         QStringLiteral("Meine persönliche Datenbank"), {20, 54, 380, 22});
    QFont mittel = Label_persoenlich->font();
    mittel.setPointSize(mittel.pointSize() + 2);
    Label_persoenlich->setFont(mittel);
    Label_neu = Beschriftung_neu(Pn_NeueDB_anlegen, "Label_neu", QStringLiteral("Eine neue Datenbank anlegen:"),
                                 {20, 100, 380, 20});

    Edit_neueDB = Feld_neu(Pn_NeueDB_anlegen, "Edit_neueDB", {20, 124, 380, 26});

    Bt_ganz_neue_DB =
        Knopf_neu(Pn_NeueDB_anlegen, "Bt_ganz_neue_DB", QStringLiteral("Datenbank anlegen"), {20, 162, 185, 32});
    // The field starts empty and sends no textChanged until it is edited, so the button has to be
    // switched off here.
    Bt_ganz_neue_DB->setEnabled(false);
    Bt_DB_neu_Abbruch =
        Knopf_neu(Pn_NeueDB_anlegen, "Bt_DB_neu_Abbruch", QStringLiteral("Abbrechen"), {215, 162, 185, 32});

    Memo1 = Memo_neu(
        Pn_NeueDB_anlegen, "Memo1",
        QStringLiteral("An den Namen wird \".reza\" angehängt.\n\nDie neue Datenbank wird zunächst im Ordner "
                       "\"../Dt/\" angelegt. Sie können sie später an einen anderen Ort verschieben und dann über "
                       "\"Datenbank-Wechsel\" wieder aufrufen.\n\nErlaubt sind Buchstaben, Ziffern, \"-\" und \"_\"."),
        {20, 210, 380, 166});
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The cover over everything until the window is prepared for a new database.
    Pn_Deckblatt_Leerfeld = Baustein<QWidget>(this, "Pn_Deckblatt_Leerfeld", rect());
    // A plain child widget paints no background of its own; without this the input panel would
    // show through the cover.
    Pn_Deckblatt_Leerfeld->setAutoFillBackground(true);
    auto* titel = Beschriftung_neu(Pn_Deckblatt_Leerfeld, "Lb_Deckblatt_Titel", QStringLiteral("Zettora"), rect());
    titel->setAlignment(Qt::AlignCenter);
    QFont f = titel->font();
    f.setPointSize(f.pointSize() + 18);
    f.setItalic(true);
    titel->setFont(f);

    verbinden(Edit_neueDB, &QLineEdit::textChanged, this, "Name der neuen Datenbank prüfen",
              [this] { Edit_neueDBChange(); });
    verbinden(Edit_neueDB, &QLineEdit::returnPressed, this, "Neue Datenbank anlegen", [this] { Edit_neueDBReturn(); });
    verbinden(Bt_ganz_neue_DB, &QPushButton::clicked, this, "Neue Datenbank anlegen",
              [this] { Bt_ganz_neue_DBClick(); });
    verbinden(Bt_DB_neu_Abbruch, &QPushButton::clicked, this, "Neue Datenbank abbrechen",
              [this] { Bt_DB_neu_AbbruchClick(); });
}

void TForm_Start_Deckblatt::Neue_Datenbank_anbieten(const QPoint& ort)
{
    setGeometry(ort.x(), ort.y(), 440, 416);
    // The cover is pushed far below the window, which is 416 high, instead of being hidden. It
    // keeps its x position.
    Pn_Deckblatt_Leerfeld->move(Pn_Deckblatt_Leerfeld->x(), 4200);
    Pn_NeueDB_anlegen->setGeometry(10, 10, width() - 20, height() - 20);
    Edit_neueDB->clear();
    // clear() sends textChanged only if there was text to remove, so the button is switched off
    // explicitly as well.
    Bt_ganz_neue_DB->setEnabled(false);
    Fenster_zeigen(this);
}

void TForm_Start_Deckblatt::FormShow() { Edit_neueDB->setFocus(); }

void TForm_Start_Deckblatt::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Fehlergrenze("Neue Datenbank: Fenster zeigen", [this] { FormShow(); });
}

void TForm_Start_Deckblatt::Edit_neueDBChange()
{
    const QString text = Edit_neueDB->text();
    const QString gefiltert = Datenbankname_filtern(text);
    if (gefiltert != text) {
        // Characters removed before the cursor move it back by as many.
        const int cursor = Edit_neueDB->cursorPosition();
        // For "ab cd" with the cursor at 3, the part before it is "ab " and filters to "ab", so
        // davor is 3 - 2 = 1 and the cursor lands at 2 in "abcd". The cursor is read before
        // setText, which moves it to the end.
        const int davor = cursor - Datenbankname_filtern(text.left(cursor)).size();
        Edit_neueDB->setText(gefiltert); // re-enters once with a clean text
        Edit_neueDB->setCursorPosition(cursor - davor);
        // The nested call has already set the button from the filtered text. The local text is
        // still the unfiltered one: a lone "!" is not empty, yet leaves an empty name.
        return;
    }
    Bt_ganz_neue_DB->setEnabled(!text.isEmpty());
}

void TForm_Start_Deckblatt::Edit_neueDBReturn()
{
    // The field reports Return whatever the state of the button, so the state is checked here.
    if (Bt_ganz_neue_DB->isEnabled())
        Bt_ganz_neue_DBClick();
}

void TForm_Start_Deckblatt::Bt_ganz_neue_DBClick()
{
    const QString name = Edit_neueDB->text();
    if (!Datenbankname_gueltig(name))
        return;
    // A name too long is refused before the backup; the window keeps it for shortening.
    const QString hindernis = Neue_Datenbank_Hindernis(name);
    // A non-empty result is the message to show. The window stays open and nothing has been backed
    // up or created yet.
    if (!hindernis.isEmpty()) {
        ShowMessage(hindernis);
        return;
    }
    // Only Erst_verschluesseln stops here, with the window open and the name kept; every other
    // backup result goes on to the creation.
    if (Form_Datensicherung->Datensicherung_n(Sicherungsart::Mit_Zeitangabe) == Sicherungsergebnis::Erst_verschluesseln)
        return;
    // The text window is told about the database only after a successful creation, while the
    // window is hidden in either case.
    if (Datenbank_erstellen(name, Erfolgsmeldung::Zeigen))
        Datenbank_im_Textfenster_nennen();
    hide();
}

// The typed name stays in the field until the next Neue_Datenbank_anbieten clears it.
void TForm_Start_Deckblatt::Bt_DB_neu_AbbruchClick() { hide(); }
