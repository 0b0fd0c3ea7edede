/*
 * Names and titles the backup window; the constructor leaves the global pointer for its creator to
 * set.
 */
#include "datastore/Form_Datensicherung.h"

TForm_Datensicherung* Form_Datensicherung = nullptr;

TForm_Datensicherung::TForm_Datensicherung(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Datensicherung");
    setWindowTitle(QStringLiteral("Datensicherung"));
}

int TForm_Datensicherung::Datensicherung_n(int) { return 0; }
