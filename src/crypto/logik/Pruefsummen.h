// The checksum report of a file: five digests and a form to sign, as the
// lines of a new text (pure; the report's operation is Hash_zeigen.h).
#pragma once

#include "platform/Digests.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

struct Pruefsummen_Bericht {
    QString titel;
    QStringList hinweis;
    QStringList text;
};

// MD5 (lower case), SHA-1, SHA-256, RIPEMD-160 and Tiger (upper case) of
// exactly `laenge` bytes of an open device (a file of Datei_fuer_Digests), from
// one read, with progress and cancel as Digests_lesen; reports nothing, so it
// may run away from the window thread.
QStringList Pruefsummen_lesen(QIODevice& datei, qint64 laenge, const Digest_Verlauf& verlauf);

// The report for a file of the given size made at jetzt. Without digests
// (an unreadable file) every digest line holds only its two blanks.
Pruefsummen_Bericht Pruefsummen_Bericht_bilden(const QString& pfad, qint64 groesse,
                                               const std::optional<QStringList>& digests, const QDateTime& jetzt);
