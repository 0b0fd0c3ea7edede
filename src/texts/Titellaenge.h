// The longest title the text window takes. An edit that would make the title
// longer is refused whole (nothing of it is cut off and stored silently).
#pragma once

#include <QString>
#include <QValidator>

constexpr int Titel_hoechstens = 32767;

// Refuses a title longer than Titel_hoechstens; its field then reports inputRejected.
class Titellaenge_Pruefer : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int& position) const override;
};

// The message of a refused title edit.
QString Meldung_Titel_zu_lang();
