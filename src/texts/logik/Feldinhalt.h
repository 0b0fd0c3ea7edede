// What the text window's memos make of a stored value (pure logic): they
// hold every line end as a line feed and a non-breaking space as a blank, so
// a stored body and the memo showing it are compared in that form.
#pragma once

#include <QString>

// The value as a memo gives it back after holding it.
QString Wie_im_Memo(const QString& wert);
// True when a memo holding either value shows the same text.
bool Gleicher_Memotext(const QString& a, const QString& b);
