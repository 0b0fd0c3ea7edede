// Inserting new texts in one transaction, each linked to the default
// keyword (the import and the text copy).
#pragma once

#include <QList>
#include <QString>

struct Neuer_Text {
    QString titel, text, hinweis;
    // rID of the category, as text.
    QString rubrik = QStringLiteral("1");
};

// Inserts the texts with the dates of now and links each to the default
// keyword, all or none; answers their new rIDs in order. Refreshes the count
// of all texts.
QList<qint64> Texte_einfuegen(const QList<Neuer_Text>& texte);
