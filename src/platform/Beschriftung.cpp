/*
 * Sets and reads the caption of an object whose class is known only at run time, by trying one
 * cast after another. Both functions test the classes in the same order, so a text that was set is
 * read back from the same property.
 */
#include "platform/Beschriftung.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

// QWidget must stay last: labels, buttons, group boxes and line edits are widgets too and would
// get a window title instead. A null or other object is left alone.
void Beschriftung_setzen(QObject* o, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(text);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setWindowTitle(text);
}

QString Beschriftung(const QObject* o)
{
    if (auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (auto* e = qobject_cast<const QLineEdit*>(o))
        return e->text();
    if (auto* a = qobject_cast<const QAction*>(o))
        return a->text();
    if (auto* w = qobject_cast<const QWidget*>(o))
        return w->windowTitle();
    return QString();
}
