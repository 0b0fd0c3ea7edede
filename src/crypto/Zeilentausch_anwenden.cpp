/*
 * Runs the line scramble on a text or a file and deals with its side effects.
 * Paranoid_Zeilen_tauschen reads the file and leaves the work to Paranoid_Text_tauschen, which
 * shows a message on refusal, or else calls the hook and lets the event loop run. The hook is a
 * single process-wide function, shared by both ways in.
 */
#include "crypto/Zeilentausch_anwenden.h"

#include "crypto/logik/Zeilentausch.h"
#include "platform/Dialoge.h"

#include <QCoreApplication>
#include <QFile>

namespace {

std::function<void()>& hook()
{
    static std::function<void()> h;
    return h;
}

QString meldung(Zeilentausch_Ergebnis::Status status)
{
    return status == Zeilentausch_Ergebnis::Keine_Armour ? QStringLiteral("Es liegt keine verschlüsselte Datei vor!!!")
                                                         : QStringLiteral("Paranoide Ver-/Entschlüsselung fehlerhaft?");
}

} // namespace

const std::function<void()>& nach_zeilentausch() { return hook(); }

void Nach_Zeilentausch_setzen(std::function<void()> neu) { hook() = std::move(neu); }

std::optional<QString> Paranoid_Text_tauschen(const QString& passphrase, const QString& text)
{
    Zeilentausch_Ergebnis e = Zeilentausch_berechnen(passphrase, text);
    if (e.status != Zeilentausch_Ergebnis::Getauscht) {
        ShowMessage(meldung(e.status));
        return std::nullopt;
    }
    // An empty std::function would throw when called, hence the test. The hook comes before
    // processEvents, so events it posts can be handled in that same pass.
    if (hook())
        hook()();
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
    // The event loop runs inside this call, so other handlers may act before the file is written.
    const std::optional<QString> neu = Paranoid_Text_tauschen(passphrase, text);
    if (!neu)
        return false;
    // Truncating waits until the new text exists; a refusal has already returned and left the file
    // as it was.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = neu->toUtf8();
    const bool ok = datei.write(bytes) == bytes.size();
    datei.close();
    // QFile buffers its writes, so an error may show only when close flushes; error() is therefore
    // asked after closing.
    return ok && datei.error() == QFileDevice::NoError;
}
