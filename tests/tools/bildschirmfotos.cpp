// Renders windows of the program to PNG files, to look at them:
//   bildschirmfotos <folder>
// A tool, not a test: it checks nothing and CTest does not run it. The windows
// show the program folder of the backup tests (a temporary folder).
#include "lists/FGrd.h"
#include "lists/Texte_neu_abfragen.h"
#include "platform/Komponente.h"
#include "platform/Qt_Dialoge.h"
#include "program/Form_DB_wechseln.h"
#include "program/Form_Datensicherung.h"
#include "program/Form_Pfade.h"
#include "program/Form_Start_Deckblatt.h"
#include "support/Sicherung_Fixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>
#include <utility>

namespace {

// The backup tests' set-up, used outside a test run.
class Aufbau : public Sicherung_Fixture {
public:
    Aufbau()
    {
        SetUp();
        Text_anlegen("Zweiter Text", "z");
    }
    ~Aufbau() override { TearDown(); }
    void TestBody() override {}
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    Qt_Dialoge_einrichten();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder for the PNG files>\n", argv[0]);
        return 2;
    }
    const QString ziel = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(ziel)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(ziel));
        return 1;
    }

    Aufbau aufbau;
    // The new-database window as the list window's menu prepares it.
    Komponente<QWidget>(Form_Start_Deckblatt, "Pn_Deckblatt_Leerfeld")->move(0, 4200);
    Komponente<QLineEdit>(Form_Start_Deckblatt, "Edit_neueDB")->clear();
    Texte_neu_abfragen(Sort_Alphabet, 0, "0");
    FGrd->resize(1100, 700);

    const std::pair<QWidget*, const char*> fenster[] = {{Form_Datensicherung, "Datensicherung"},
                                                        {Form_DB_wechseln, "DB_wechseln"},
                                                        {Form_Start_Deckblatt, "Neue_Datenbank"},
                                                        {Form_Pfade, "Pfade"},
                                                        {FGrd, "Liste"}};
    int fehler = 0;
    for (const auto& [w, name] : fenster) {
        w->show();
        QApplication::processEvents();
        const QString datei = ziel + "/" + name + ".png";
        if (w->grab().save(datei)) {
            std::printf("%s\n", qPrintable(datei));
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            ++fehler;
        }
        w->hide();
    }
    return fehler ? 1 : 0;
}
