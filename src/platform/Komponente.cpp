/*
 * Finds top-level windows by object name and words the exceptions for failed lookups. The template
 * in the header searches first and calls melden only when it found nothing of the wanted type.
 */
#include "platform/Komponente.h"

#include <QApplication>

QWidget* Fenster_nach_Name(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    throw Komponente_fehlt("Fenster \"" + name.toStdString() + "\" gibt es nicht");
}

void Komponente_intern::melden(const QWidget* fenster, const QString& name, const char* typ, const QObject* gefunden)
{
    // Must come first, as the texts below read the window's name.
    if (!fenster)
        throw Komponente_fehlt("Komponente \"" + name.toStdString() + "\" ohne Fenster gesucht");
    const std::string ort = fenster->objectName().toStdString() + "." + name.toStdString();
    if (gefunden)
        throw Komponente_fehlt("Komponente \"" + ort + "\" ist " + gefunden->metaObject()->className() + ", nicht "
                               + typ);
    throw Komponente_fehlt("Komponente \"" + ort + "\" gibt es nicht");
}
