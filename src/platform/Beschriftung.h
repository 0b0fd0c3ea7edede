// Caption of any captioned widget (label, button, group box, window) or action.
#pragma once

#include <QString>

class QObject;

void Beschriftung_setzen(QObject* o, const QString& text);
QString Beschriftung(const QObject* o);
