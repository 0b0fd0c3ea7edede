/*
 * Gives access to a component's text and font by window and object name, whether or not the widget
 * exists. Each call looks the widget up afresh and works on it directly if found; otherwise it
 * falls back to one of two process-wide tables, one for texts and one for fonts. Nothing here
 * moves a held value into a widget that appears later; from then on the getters answer from the
 * widget.
 */
#include "datastore/Komponentenwerte.h"

#include "datastore/Fenster.h"

#include <QHash>
#include <QVariant>

namespace {

QHash<QString, QString>& gehaltene_texte()
{
    // Created on the first call, so it is ready even for code that runs during static
    // initialisation.
    static QHash<QString, QString> h;
    return h;
}

QHash<QString, QFont>& gehaltene_schriften()
{
    static QHash<QString, QFont> h;
    return h;
}

// Both tables use this key, for example "FGrd.Edit1"; the dot keeps the window and component names
// apart.
QString schluessel(const QString& fenster, const QString& name) { return fenster + QLatin1Char('.') + name; }

QWidget* komponente(const QString& fenster, const QString& name)
{
    return Fenster_Objekt<QWidget>(Fenster_nach_Name(fenster), name);
}

// Line edits and labels carry "text", memos "plainText".
const char* text_eigenschaft(const QObject* o)
{
    // The property table of the real class decides, inherited properties included, so no cast to a
    // widget type is needed.
    return o->metaObject()->indexOfProperty("plainText") >= 0 ? "plainText" : "text";
}

} // namespace

QString Objekttext(const QObject* o) { return o->property(text_eigenschaft(o)).toString(); }
void Objekttext_setzen(QObject* o, const QString& text) { o->setProperty(text_eigenschaft(o), text); }

QString Komponententext(const QString& fenster, const QString& name, const QString& vorgabe)
{
    if (QWidget* w = komponente(fenster, name))
        return Objekttext(w);
    // The default is returned but not stored, so a later call may pass another one.
    return gehaltene_texte().value(schluessel(fenster, name), vorgabe);
}

void Komponententext_setzen(const QString& fenster, const QString& name, const QString& text)
{
    if (QWidget* w = komponente(fenster, name))
        Objekttext_setzen(w, text);
    else
        gehaltene_texte().insert(schluessel(fenster, name), text);
}

QFont Komponentenschrift(const QString& fenster, const QString& name, const QFont& vorgabe)
{
    // This is the font in effect, including what the widget inherits from its parent or the
    // application.
    if (QWidget* w = komponente(fenster, name))
        return w->font();
    return gehaltene_schriften().value(schluessel(fenster, name), vorgabe);
}

void Komponentenschrift_setzen(const QString& fenster, const QString& name, const QFont& schrift)
{
    if (QWidget* w = komponente(fenster, name))
        w->setFont(schrift);
    else
        gehaltene_schriften().insert(schluessel(fenster, name), schrift);
}
