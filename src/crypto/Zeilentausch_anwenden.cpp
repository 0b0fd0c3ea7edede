#include "crypto/Zeilentausch_anwenden.h"

#include "crypto/logik/Zeilentausch.h"
#include "platform/Dialoge.h"

#include <QCoreApplication>
#include <QFile>

std::function<void()> Nach_Zeilentausch;

namespace {

QString meldung(Zeilentausch_Ergebnis::Status status)
{
    return status == Zeilentausch_Ergebnis::Keine_Armour ? QStringLiteral("Es liegt keine verschlüsselte Datei vor!!!")
                                                         : QStringLiteral("Paranoide Ver-/Entschlüsselung fehlerhaft?");
}

} // namespace

std::optional<QString> Paranoid_Text_tauschen(const QString& passphrase, const QString& text)
{
    Zeilentausch_Ergebnis e = Zeilentausch_berechnen(passphrase, text);
    if (e.status != Zeilentausch_Ergebnis::Getauscht) {
        ShowMessage(meldung(e.status));
        return std::nullopt;
    }
    if (Nach_Zeilentausch)
        Nach_Zeilentausch();
    QCoreApplication::processEvents();
    return std::move(e.text);
}

bool Paranoid_Zeilen_tauschen(const QString& passphrase, const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(datei.readAll());
    datei.close();
    const std::optional<QString> neu = Paranoid_Text_tauschen(passphrase, text);
    if (!neu)
        return false;
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = neu->toUtf8();
    const bool ok = datei.write(bytes) == bytes.size();
    datei.close();
    return ok && datei.error() == QFileDevice::NoError;
}
