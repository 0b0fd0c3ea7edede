// A second running program for the tests, doing one thing with the program's
// own code:
//   zweites_programm sperren <database>   takes the database's lock, writes
//       "gesperrt" or the refusal, and holds the lock until its input ends;
//   zweites_programm kopieren <source> <target>   copies a database as a
//       backup does and writes "kopiert" or "fehlgeschlagen".
#include "datastore/Datenbank_Kopie.h"
#include "datastore/Datenbank_Sperre.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() == 3 && a[1] == "sperren") {
        try {
            Datenbank_sperren(a[2]);
            std::puts("gesperrt");
        } catch (const DbFehler& e) {
            std::printf("abgelehnt: %s\n", qPrintable(e.text()));
        }
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    if (a.size() == 4 && a[1] == "kopieren") {
        std::puts(Datenbank_sicher_kopieren(a[2], a[3]) ? "kopiert" : "fehlgeschlagen");
        return 0;
    }
    std::fputs("zweites_programm sperren <database> | kopieren <source> <target>\n", stderr);
    return 2;
}
