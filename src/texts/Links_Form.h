// The window Links_Form.
#pragma once

#include <QWidget>

class TLinks_Form : public QWidget {
    Q_OBJECT
public:
    explicit TLinks_Form(QWidget* parent = nullptr);
};

extern TLinks_Form* Links_Form;
