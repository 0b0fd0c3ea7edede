#include "texts/Links_Form.h"

#include "platform/Bausteine.h"

#include <QFrame>
#include <QPlainTextEdit>

TLinks_Form* Links_Form = nullptr;

TLinks_Form::TLinks_Form(QWidget* parent) : QWidget(parent)
{
    setObjectName("Links_Form");
    setWindowTitle(QStringLiteral("Link-Liste"));
    resize(635, 636);

    Pn_Links = Baustein<QFrame>(this, "Pn_Links", QRect(0, 0, 635, 636));
    Mm_Links = Baustein<QPlainTextEdit>(Pn_Links, "Mm_Links", QRect(10, 10, 615, 560));
    Mm_Links->setTabChangesFocus(true);
    Mm_Links->setPlainText(QStringLiteral(
        "Hier können Sie Ihre bevorzugten Links sammeln:\n"
        "Pfade zu Dateien und Ordnern oder Internet-Adressen, eine je Zeile.\n"
        "Ein Link wird mit einem Doppelklick aufgerufen, oder mit dem Cursor auf dem Wort und [F4].\n"));
}
