// Program entry of zettora: creates the windows and runs the event loop.
#include "platform/Fenster_zeigen.h"
#include "program/Anwendung.h"
#include "program/Arbeitsblatt.h"
#include "program/Programmstart.h"

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    Fenster_erzeugen();
    Fenster_zeigen(Arbeitsblatt);
    return app.exec();
}
