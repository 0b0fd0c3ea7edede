#include "lists/Form_Vorschau.h"

#include <QPlainTextEdit>

TForm_Vorschau* Form_Vorschau = nullptr;

TForm_Vorschau::TForm_Vorschau(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Vorschau");
    setWindowTitle(QStringLiteral("Vorschau"));
    resize(500, 400);
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Mm__Vorschau");
    memo->setReadOnly(true);
    memo->setGeometry(0, 0, 500, 400);
}
