#include "texts/Form_Recall_exist.h"

TForm_Recall_exist* Form_Recall_exist = nullptr;

TForm_Recall_exist::TForm_Recall_exist(QWidget* parent) : QWidget(parent)
{
    setObjectName("Form_Recall_exist");
    setWindowTitle(QStringLiteral("Ein Recall existiert!"));
}
