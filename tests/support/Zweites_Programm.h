// A second running program (support/zweites_programm.cpp) for a test: started
// with its arguments, ended when it goes away.
#pragma once

#include "platform/Verbindung.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <optional>

class Zweites_Programm {
public:
    explicit Zweites_Programm(const QStringList& argumente)
    {
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(QStringLiteral(ZWEITES_PROGRAMM), argumente);
        prozess.waitForStarted();
    }
    ~Zweites_Programm()
    {
        prozess.closeWriteChannel();
        prozess.waitForFinished(5000);
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished();
        }
    }
    Zweites_Programm(const Zweites_Programm&) = delete;
    Zweites_Programm& operator=(const Zweites_Programm&) = delete;

    // Its process number.
    qint64 prozessnummer() const { return prozess.processId(); }
    // Its next line of output, empty when none comes within ms.
    QString zeile(int ms = 20000)
    {
        while (!prozess.canReadLine() && prozess.waitForReadyRead(ms)) {
        }
        return QString::fromUtf8(prozess.readLine()).trimmed();
    }
    // Its input ends, and it with it.
    void beenden()
    {
        prozess.closeWriteChannel();
        prozess.waitForFinished(20000);
    }
    // Killed at once, as by the system.
    void abbrechen()
    {
        prozess.kill();
        prozess.waitForFinished();
    }

private:
    QProcess prozess;
};

// A copy of quelle to ziel by the second program, held up while this one
// write-locks quelle: it has made its temporary copy beside ziel and waits.
class Wartende_Kopie {
public:
    Wartende_Kopie(const QString& quelle, const QString& ziel) : sperre("Kopie_sperren"), ziel(ziel)
    {
        sperre.setDatabase(quelle);
        sperre.Connect();
        sperre.ExecuteDirect("BEGIN EXCLUSIVE");
        programm.emplace(QStringList{"kopieren", quelle, ziel});
        QElapsedTimer uhr;
        uhr.start();
        while (reste().isEmpty() && uhr.elapsed() < 20000)
            QThread::msleep(2);
    }
    ~Wartende_Kopie()
    {
        if (sperre.Connected())
            sperre.ExecuteGuarded("ROLLBACK");
    }

    // The files beside ziel whose names begin with its name.
    QStringList reste() const
    {
        const QFileInfo z(ziel);
        return QDir(z.absolutePath()).entryList({z.fileName() + ".*"}, QDir::Files | QDir::Hidden, QDir::Name);
    }
    // The lock ends and the copy goes on; its answer ("kopiert" or "fehlgeschlagen").
    QString freigeben()
    {
        sperre.ExecuteDirect("ROLLBACK");
        return programm->zeile();
    }
    // The program is killed midway.
    void abbrechen()
    {
        programm->abbrechen();
        sperre.ExecuteDirect("ROLLBACK");
    }

private:
    Verbindung sperre;
    QString ziel;
    std::optional<Zweites_Programm> programm;
};
