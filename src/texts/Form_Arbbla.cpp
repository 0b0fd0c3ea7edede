#include "texts/Form_Arbbla.h"

#include "platform/Bausteine.h"
#include "platform/Farben.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TForm_Arbbla* Form_Arbbla = nullptr;

TForm_Arbbla::TForm_Arbbla(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Arbbla");
    setWindowTitle(QStringLiteral("Arbeitsblatt"));
    resize(744, 780);

    auto* titel = Baustein<QLabel>(this, "Label1", QRect(10, 10, 50, 22), "Titel:");
    Schriftfarbe_setzen(titel, Farbe_Blau);
    Ed_Arbla_Titel = Baustein<QLineEdit>(this, "Ed_Arbla_Titel", QRect(65, 8, 654, 26));
    QFont fett = Ed_Arbla_Titel->font();
    fett.setBold(true);
    Ed_Arbla_Titel->setFont(fett);
    Bt_ArbBla_speichern_beenden = Baustein<QPushButton>(this, "Bt_ArbBla_speichern_beenden", QRect(65, 38, 200, 26),
                                                        "Speichern und Beenden");
    Bt_ArbBla_abbrechen = Baustein<QPushButton>(this, "Bt_ArbBla_abbrechen", QRect(270, 38, 220, 26),
                                                "Ohne zu Speichern abbrechen...");
    Bt_Arbbla_Schrift_groesser = Baustein<QPushButton>(this, "Bt_Arbbla_Schrift_groesser", QRect(500, 38, 30, 26), "+");
    Bt_Arbbla_Schrift_kleiner = Baustein<QPushButton>(this, "Bt_Arbbla_Schrift_kleiner", QRect(535, 38, 30, 26), "-");
    Bt_Hilfe_Arbeitsblatt = Baustein<QPushButton>(this, "Bt_Hilfe_Arbeitsblatt", QRect(575, 38, 80, 26), "Hilfe");
    Mm_Arbla_Text = Baustein<QPlainTextEdit>(this, "Mm_Arbla_Text", QRect(5, 70, 734, 605));
    Mm_Arbla_Text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Arbla_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Mm_Arbbla_Hinweise = Baustein<QPlainTextEdit>(this, "Mm_Arbbla_Hinweise", QRect(5, 683, 734, 90));
    Ed_Arbla_ID = Baustein<QLineEdit>(this, "Ed_Arbla_ID", QRect(10, 3000, 80, 22));
    Ed_Arbla_Link = Baustein<QLineEdit>(this, "Ed_Arbla_Link", QRect(100, 3000, 200, 22));
}
