// Hexadecimal digests of texts and files (upper case, byte 0 first).
// This library depends on Qt Core and libgcrypt only, so Vardex can link it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QFile;
class QIODevice;

// A digest that cannot be made completely: the file ended early or failed
// while it was read, or the digest could not be set up. Never a digest of
// partial content.
class Digest_Fehler : public std::runtime_error {
public:
    explicit Digest_Fehler(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// A digest run stopped by its caller (Digest_Verlauf::abbrechen).
class Digest_abgebrochen : public std::runtime_error {
public:
    Digest_abgebrochen() : std::runtime_error("Digest run cancelled") {}
};

// Progress and cancel of a long digest run; either may be left empty.
struct Digest_Verlauf {
    // Called by the reading thread after each block: bytes read so far, of all.
    std::function<void(qint64 gelesen, qint64 gesamt)> gelesen;
    // Looked at between blocks; once set, the run stops and throws Digest_abgebrochen.
    const std::atomic<bool>* abbrechen = nullptr;
};

// Empty text gives "" (nothing is hashed).
QString SHA256_Text(const QString& text);

// File digests: a file that cannot be opened reports "Unable to open file"
// through the error reporter and gives "". An empty file gives the digest
// of the empty message. Exactly the file's size in bytes is hashed; a read
// that ends early or fails throws Digest_Fehler.
QString SHA256_Datei(const QString& pfad);
QString SHA1_Datei(const QString& pfad);
QString RIPEMD160_Datei(const QString& pfad);
QString Tiger_Datei(const QString& pfad);
QString MD5_Datei(const QString& pfad);

// The file opened for reading its digests, or, reporting "Unable to open
// file", nothing (a missing file, a folder, no right to read).
std::unique_ptr<QFile> Datei_fuer_Digests(const QString& pfad);

// Several digests of exactly `laenge` bytes read once from an open device, in
// the order of algorithmen (libgcrypt numbers), upper case. With more than one algorithm and more
// than one processor each digest runs on a thread of its own over the same
// blocks while the next block is read. Throws Digest_Fehler when the device
// delivers fewer bytes or fails, Digest_abgebrochen when the run was cancelled.
// Reports nothing itself, so it may run away from the window thread.
QStringList Digests_lesen(QIODevice& quelle, qint64 laenge, const QList<int>& algorithmen,
                          const Digest_Verlauf& verlauf = {});

// Digest of exactly `laenge` bytes read from an open device; `algorithmus`
// is a libgcrypt number (GCRY_MD_...). Throws Digest_Fehler when the device
// delivers fewer bytes or fails, or the algorithm cannot be opened.
QString Digest_lesen(int algorithmus, QIODevice& quelle, qint64 laenge);

// MD5 of a string's UTF-8 bytes (the empty string is hashed too).
QString MD5_Text(const QString& text);

// Upper-case hex of raw bytes.
QString Hex_gross(const QByteArray& bytes);

// Where "Unable to open file" goes; zettora routes it to a message box.
using Digest_Fehler_Melder = std::function<void(const QString&)>;
void Digest_Fehlermelder_setzen(Digest_Fehler_Melder melder);
