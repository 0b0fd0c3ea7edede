#include "crypto/GPG_Aufruf.h"

#include "crypto/GPG_Warten.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// A pipe whose read end (never 0, 1 or 2, so the child's standard channels
// cannot replace it) already holds the pass phrase and whose write end is
// closed. Both ends are close-on-exec; only the child clears it on the read
// end. Gives the read end, or -1.
int passphrase_pipe(const QByteArray& passphrase)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    int lesen = fds[0];
    if (lesen < 3) {
        lesen = fcntl(fds[0], F_DUPFD_CLOEXEC, 3);
        close(fds[0]);
    }
    // The pass phrase is written whole before gpg starts; one that does not
    // fit into the pipe is refused rather than risking a blocked write.
    fcntl(fds[1], F_SETFL, O_NONBLOCK);
    qsizetype geschrieben = 0;
    while (lesen >= 0 && geschrieben < passphrase.size()) {
        const ssize_t n = write(fds[1], passphrase.constData() + geschrieben, size_t(passphrase.size() - geschrieben));
        if (n > 0)
            geschrieben += n;
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    close(fds[1]);
    if (lesen >= 0 && geschrieben != passphrase.size()) {
        close(lesen);
        return -1;
    }
    return lesen;
}

QStringList argumente(int operation, int fd, const QString& eingabe_pfad)
{
    QStringList a;
    if (operation == GPG_Entschluesseln)
        a << QStringLiteral("-q");
    a << QStringLiteral("--batch") << QStringLiteral("--pinentry-mode") << QStringLiteral("loopback")
      << QStringLiteral("--no-symkey-cache") << QStringLiteral("--passphrase-fd") << QString::number(fd);
    if (operation == GPG_ASCII)
        a << QStringLiteral("-ca");
    else if (operation == GPG_Binaer)
        a << QStringLiteral("-c");
    else
        a << QStringLiteral("-d");
    a << QStringLiteral("-o") << QStringLiteral("-");
    if (!eingabe_pfad.isEmpty())
        a << QStringLiteral("--") << eingabe_pfad;
    return a;
}

} // namespace

QString GPG_Programm() { return QStandardPaths::findExecutable(QStringLiteral("gpg")); }

GPG_Ergebnis GPG_Aufruf_ausfuehren(int operation, const QByteArray& passphrase, const QString& eingabe_pfad,
                                   const QByteArray& eingabe_daten, QIODevice* ziel)
{
    GPG_Ergebnis ergebnis;
    if (passphrase.isEmpty())
        return ergebnis;
    const QString programm = GPG_Programm();
    if (programm.isEmpty()) {
        ergebnis.gpg_fehlt = true;
        return ergebnis;
    }
    const int fd = passphrase_pipe(passphrase);
    if (fd < 0)
        return ergebnis;

    QProcess gpg;
    gpg.setProgram(programm);
    gpg.setArguments(argumente(operation, fd, eingabe_pfad));
    gpg.setProcessChannelMode(QProcess::SeparateChannels);
    gpg.setChildProcessModifier([fd] {
        const int flags = fcntl(fd, F_GETFD);
        if (flags != -1)
            fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC);
    });
    gpg.start(QIODevice::ReadWrite);
    const bool gestartet = gpg.waitForStarted(-1);
    close(fd);
    if (!gestartet)
        return ergebnis;
    ergebnis.gestartet = true;

    if (eingabe_pfad.isEmpty() && !eingabe_daten.isEmpty())
        gpg.write(eingabe_daten);
    gpg.closeWriteChannel();

    // Output is collected as it comes; stderr is drained and dropped.
    const auto abholen = [&] {
        const QByteArray stueck = gpg.readAllStandardOutput();
        gpg.readAllStandardError();
        if (stueck.isEmpty())
            return;
        if (!ziel)
            ergebnis.ausgabe += stueck;
        else if (!ergebnis.schreibfehler && ziel->write(stueck) != stueck.size())
            ergebnis.schreibfehler = true;
    };
    // Within the grace period the run blocks as any call does.
    const QDeadlineTimer frist(gpg_warten().Frist_ms);
    while (gpg.state() != QProcess::NotRunning && !frist.hasExpired()) {
        if (!gpg.waitForReadyRead(int(frist.remainingTime())))
            gpg.waitForFinished(int(frist.remainingTime()));
        abholen();
    }
    // After it the wait window offers "Abbrechen" while the event loop runs.
    if (gpg.state() != QProcess::NotRunning) {
        QEventLoop schleife;
        // Plain connects: the process's own plumbing, which calls no operation.
        QObject::connect(&gpg, &QProcess::readyReadStandardOutput, &schleife, abholen);
        QObject::connect(&gpg, &QProcess::readyReadStandardError, &schleife, abholen);
        QObject::connect(&gpg, &QProcess::finished, &schleife, &QEventLoop::quit);
        gpg_warten().zeigen([&] {
            ergebnis.abgebrochen = true;
            gpg.kill();
        });
        if (gpg.state() != QProcess::NotRunning)
            schleife.exec();
        gpg_warten().schliessen();
    }
    gpg.waitForFinished(-1);
    abholen();
    ergebnis.exit_null = !ergebnis.abgebrochen && gpg.exitStatus() == QProcess::NormalExit && gpg.exitCode() == 0;
    return ergebnis;
}
