// Keeps a line edit's text to the characters its key filter accepts, whatever
// brought them in (pasting, dropping, an input method).
#pragma once

#include <QValidator>

class Feldfilter : public QValidator {
public:
    Feldfilter(bool (*erlaubt)(char32_t), QObject* eltern);
    // Drops the refused characters and keeps the caret after the same ones.
    State validate(QString& text, int& stelle) const override;

private:
    bool (*Erlaubt)(char32_t);
};
