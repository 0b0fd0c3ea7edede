/*
 * Sets up the main form, whose close events are ignored; creating one does not set the global
 * pointer.
 */
#include "datastore/Arbeitsblatt.h"

#include "platform/Farben.h"

#include <QCloseEvent>

TArbeitsblatt* Arbeitsblatt = nullptr;

TArbeitsblatt::TArbeitsblatt(QWidget* parent) : QWidget(parent)
{
    setObjectName("Arbeitsblatt");
    setWindowTitle("Zettora");
    Hintergrund_setzen(this, 0xDE9C9C);
    resize(692, 701);
}

void TArbeitsblatt::closeEvent(QCloseEvent* e) { e->ignore(); }
