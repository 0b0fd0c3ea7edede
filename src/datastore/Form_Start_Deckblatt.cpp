/*
 * Gives the start window its object name, used for lookups, and title.
 */
#include "datastore/Form_Start_Deckblatt.h"

TForm_Start_Deckblatt* Form_Start_Deckblatt = nullptr;

TForm_Start_Deckblatt::TForm_Start_Deckblatt(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Start_Deckblatt");
    setWindowTitle(QStringLiteral("Zettora"));
}
