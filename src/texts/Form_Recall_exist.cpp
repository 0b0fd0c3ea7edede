/*
 * Builds one small notice window that is filled anew at each showing and only hidden by its
 * buttons, so it can be used again. The caller supplies position, lines and urgency; one button
 * also switches the text list to the recalls.
 */
#include "texts/Form_Recall_exist.h"

#include "lists/Texte_neu_abfragen.h"
#include "platform/Bausteine.h"
#include "platform/Farben.h"
#include "platform/Fehlergrenze.h"
#include "platform/Fenster_zeigen.h"

TForm_Recall_exist* Form_Recall_exist = nullptr;

TForm_Recall_exist::TForm_Recall_exist(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Recall_exist");
    setWindowTitle(QStringLiteral("Ein Recall existiert!"));
    // Frameless means no title bar, so the window offers its own button for closing.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    resize(476, 226);
    Hintergrund_setzen(this, Farbe_Recall_Fenster);

    Mm_Recall_exist = Memo_neu(this, "Mm_Recall_exist", QString(), QRect(8, 8, 460, 170), Farbe_Recall_Liste);
    Mm_Recall_exist->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Bt_Recalls_zeigen = Knopf_neu(this, "Bt_Recalls_zeigen", "Alle Recalls aufrufen", QRect(8, 188, 226, 28));
    Bt_Recall_exist_exit =
        Knopf_neu(this, "Bt_Recall_exist_exit", QStringLiteral("Schließen"), QRect(242, 188, 226, 28));

    verbinden(Bt_Recalls_zeigen, &QPushButton::clicked, this, "Alle Recalls aufrufen",
              &TForm_Recall_exist::Bt_Recalls_zeigenClick);
    verbinden(Bt_Recall_exist_exit, &QPushButton::clicked, this, "Recall-Hinweis schließen",
              &TForm_Recall_exist::Bt_Recall_exist_exitClick);
}

void TForm_Recall_exist::Recalls_zeigen(const QPoint& ort, const QStringList& zeilen, bool faellige)
{
    move(ort);
    Fenster_zeigen(this);
    Mm_Recall_exist->setPlainText(zeilen.join('\n'));
    // The colour is set both ways, so red from an earlier showing does not remain when nothing is
    // due.
    Hintergrund_setzen(Mm_Recall_exist, faellige ? Farbe_Rot : Farbe_Recall_Liste);
}

void TForm_Recall_exist::Bt_Recalls_zeigenClick()
{
    // Queries the main text list by Sort_Recall before the notice disappears.
    Texte_neu_abfragen(Sort_Recall, 0, "0");
    hide();
}

void TForm_Recall_exist::Bt_Recall_exist_exitClick() { hide(); }
