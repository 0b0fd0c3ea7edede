#include "texts/Form_Wort_austauschen.h"

#include "datastore/Form_DB_Init.h"
#include "platform/Bausteine.h"

#include <QPushButton>

TForm_Wort_austauschen* Form_Wort_austauschen = nullptr;

TForm_Wort_austauschen::TForm_Wort_austauschen(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Wort_austauschen");
    setWindowTitle(QStringLiteral("Wort / Textpassage  in der Datenbank austauschen"));
    resize(630, 418);

    Bt_Wort_tauschen_Titelfeld = Baustein<QPushButton>(this, "Bt_Wort_tauschen_Titelfeld", QRect(20, 200, 590, 28),
                                                       "Wort tauschen in ALLEN Titelfeldern          ");
    Bt_Wort_tauschen_Haupttextfeld = Baustein<QPushButton>(this, "Bt_Wort_tauschen_Haupttextfeld",
                                                           QRect(20, 236, 590, 28),
                                                           "Wort tauschen in ALLEN Haupttextfeldern");
    Bt_Wort_tauschen_Hinweisfeld = Baustein<QPushButton>(this, "Bt_Wort_tauschen_Hinweisfeld", QRect(20, 272, 590, 28),
                                                         "Wort tauschen in ALLEN Hinweisfeldern    ");
    Bt_Dasi_zeit = Baustein<QPushButton>(this, "Bt_Dasi_zeit", QRect(20, 370, 285, 28), "Datensicherung");
    Bt_Ende = Baustein<QPushButton>(this, "Bt_Ende", QRect(325, 370, 285, 28), QStringLiteral("Fenster schließen"));
    // Moving to another text closes the word replacement.
    Datenhalter_verbinden(&TForm_DB_Init::Textzeile_gewechselt, this, "Wortaustausch schließen", [this] { hide(); });
}
