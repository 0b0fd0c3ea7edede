// The window Links_Form: the link list (composition only so far).
#pragma once

#include <QWidget>

class QPlainTextEdit;

class TLinks_Form : public QWidget {
    Q_OBJECT
public:
    explicit TLinks_Form(QWidget* parent = nullptr);

    QWidget* Pn_Links;
    // The lines of "Links.txt".
    QPlainTextEdit* Mm_Links;
};

extern TLinks_Form* Links_Form;
