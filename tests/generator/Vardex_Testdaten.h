// The derivation table computed by data/ableitung_erwartet.py.
#pragma once

#include <QList>
#include <QString>

struct Ableitungsfall {
    QString Name;
    QString Wort;
    int Laenge = 0;
    QString Pool;
    QString Erwartet;
    int Meldungen = 0;
    QString Erster_Durchgang; // seed cases that need the retry
};

QList<Ableitungsfall> Ableitungstabelle();
Ableitungsfall Ableitungsfall_namens(const QString& name);
