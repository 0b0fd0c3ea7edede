// Program entry of zettora: creates the windows and runs the event loop.
#include "datastore/Anwendung.h"
#include "datastore/Arbeitsblatt.h"
#include "datastore/Programmstart.h"

int main(int argc, char** argv)
{
    Anwendung app(argc, argv);
    Fenster_erzeugen();
    Arbeitsblatt->show();
    return app.exec();
}
