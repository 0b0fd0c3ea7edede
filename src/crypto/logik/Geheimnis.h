// Overwrites a password or pass phrase in memory before it is released.
#pragma once

#include <QByteArray>
#include <QString>

void Geheimnis_loeschen(QString& s);
void Geheimnis_loeschen(QByteArray& b);
