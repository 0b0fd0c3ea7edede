/*
 * Names and titles the window; the object name is what Fenster_nach_Name compares.
 */
#include "datastore/Form_DB_wechseln.h"

TForm_DB_wechseln* Form_DB_wechseln = nullptr;

TForm_DB_wechseln::TForm_DB_wechseln(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_DB_wechseln");
    setWindowTitle(QStringLiteral("Datenbank wählen"));
}
