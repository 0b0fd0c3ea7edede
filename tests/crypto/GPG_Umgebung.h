// A private gpg home for the tests of one suite (short path under /tmp,
// the agent ended afterwards), and plain gpg as a user would call it.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class GPG_Umgebung : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        heim = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/zgXXXXXX"));
        QFile::setPermissions(heim->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("GNUPGHOME", heim->path().toUtf8());
    }
    static void TearDownTestSuite()
    {
        QProcess::execute(QStringLiteral("gpgconf"), {QStringLiteral("--kill"), QStringLiteral("gpg-agent")});
        qunsetenv("GNUPGHOME");
        heim.reset();
    }

    // Plain gpg: "gpg --batch --passphrase-fd 0 <args>" with the pass phrase on stdin.
    static QByteArray gpg_direkt(const QByteArray& passphrase, const QStringList& args, int* exitcode = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral("gpg"),
                QStringList{QStringLiteral("--batch"), QStringLiteral("--passphrase-fd"), QStringLiteral("0")} + args);
        p.waitForStarted(10000);
        p.write(passphrase);
        p.closeWriteChannel();
        p.waitForFinished(60000);
        if (exitcode)
            *exitcode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return p.readAllStandardOutput();
    }

private:
    static inline std::unique_ptr<QTemporaryDir> heim;
};
