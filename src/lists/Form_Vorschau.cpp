/*
 * Previews a text in a small read-only window that doesn't take the focus when shown, and reports
 * whether it is active or under the mouse.
 */
#include "lists/Form_Vorschau.h"

#include "lists/Listen_Aufrufe.h"
#include "platform/Fenster_zeigen.h"

#include <QApplication>
#include <QCursor>
#include <QPlainTextEdit>

TForm_Vorschau* Form_Vorschau = nullptr;

TForm_Vorschau::TForm_Vorschau(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Vorschau");
    setWindowTitle(QStringLiteral("Vorschau"));
    resize(500, 400);
    // Showing it leaves the focus in the list it previews.
    setAttribute(Qt::WA_ShowWithoutActivating);
    Mm__Vorschau = new QPlainTextEdit(this);
    Mm__Vorschau->setObjectName("Mm__Vorschau");
    Mm__Vorschau->setReadOnly(true);
    Mm__Vorschau->setGeometry(0, 0, 500, 400);
}

void TForm_Vorschau::Vorschau_zeigen(const QString& text)
{
    // Aligned and filled before it is shown, so the window doesn't appear with the previous text.
    aufrufe().Vorschau_ausrichten(this, Mm__Vorschau);
    Mm__Vorschau->setPlainText(text);
    Fenster_zeigen(this);
}

bool TForm_Vorschau::Ist_aktiv() const { return isVisible() && QApplication::activeWindow() == this; }

// A hidden window keeps its geometry, hence the visibility test. frameGeometry() includes title
// bar and borders.
bool TForm_Vorschau::Unter_Zeiger() const { return isVisible() && frameGeometry().contains(QCursor::pos()); }
