// Text and font of a component reached by window and object name. While a
// component is not built, its value is held here instead, so settings read
// and written survive until the component exists.
#pragma once

#include <QFont>
#include <QString>

// Text of an edit, label or memo itself.
QString Objekttext(const QObject* o);
void Objekttext_setzen(QObject* o, const QString& text);

QString Komponententext(const QString& fenster, const QString& name, const QString& vorgabe = QString());
void Komponententext_setzen(const QString& fenster, const QString& name, const QString& text);

QFont Komponentenschrift(const QString& fenster, const QString& name, const QFont& vorgabe);
void Komponentenschrift_setzen(const QString& fenster, const QString& name, const QFont& schrift);
