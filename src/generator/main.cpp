// Vardex: derives passwords and seeds; a program of its own.
#include "generator/TForm_Key_Generator.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vardex"));
    TForm_Key_Generator Form_Key_Generator;
    Form_Key_Generator.show();
    return app.exec();
}
