/*
 * Filters the text before and after the caret separately, so the caret lands at the length of the
 * filtered front part: with digits allowed, "1a2" and caret 2 become "12" and caret 1.
 */
#include "generator/Feldfilter.h"

#include "generator/Tastenfilter.h"

Feldfilter::Feldfilter(bool (*erlaubt)(char32_t), QObject* eltern) : QValidator(eltern), Erlaubt(erlaubt) {}

QValidator::State Feldfilter::validate(QString& text, int& stelle) const
{
    const QString vorne = Text_filtern(text.left(stelle), Erlaubt);
    text = vorne + Text_filtern(text.mid(stelle), Erlaubt);
    stelle = int(vorne.size());
    return Acceptable;
}
