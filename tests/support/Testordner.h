// A temporary folder for one test, removed afterwards.
#pragma once

#include <QString>
#include <QTemporaryDir>

class Testordner {
public:
    Testordner();
    // Releases the database locks this program holds on files below the
    // folder before the folder goes.
    ~Testordner();
    // Folder path with a trailing "/".
    QString pfad() const;
    QString datei(const QString& name) const { return pfad() + name; }
    // Writes raw bytes to a file below the folder and gives its path.
    QString schreiben(const QString& name, const QByteArray& inhalt) const;

private:
    QTemporaryDir dir;
};
