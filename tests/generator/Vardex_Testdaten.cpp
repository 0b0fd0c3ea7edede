/*
 * Loads the expected derivation results from a JSON file for the tests, as a whole table or one
 * case by name. A file that can't be opened or an unknown name ends the test program through
 * qFatal.
 */
#include "Vardex_Testdaten.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<Ableitungsfall> Ableitungstabelle()
{
    QFile datei(QStringLiteral(VARDEX_TESTDATEN "/ableitung_erwartet.json"));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("derivation table missing");
    QList<Ableitungsfall> faelle;
    // Text that is not a JSON array gives an empty table, and a missing key an empty string or 0.
    for (const QJsonValue& v : QJsonDocument::fromJson(datei.readAll()).array()) {
        const QJsonObject o = v.toObject();
        faelle.append({o[u"name"].toString(), o[u"wort"].toString(), o[u"laenge"].toInt(), o[u"pool"].toString(),
                       o[u"erwartet"].toString(), o[u"meldungen"].toInt(), o[u"erster_durchgang"].toString()});
    }
    return faelle;
}

Ableitungsfall Ableitungsfall_namens(const QString& name)
{
    for (const Ableitungsfall& f : Ableitungstabelle())
        if (f.Name == name)
            return f;
    qFatal("no such derivation case");
}
