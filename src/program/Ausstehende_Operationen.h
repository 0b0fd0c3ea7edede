// Operations that are called already but whose owners are not built yet, in
// one list. A caller calls the placeholder Ausstehend::<Operation>; it does
// nothing visible, or the part noted below. When an operation is built, its
// callers call it directly and its line goes from the list and from this
// file; the list ends empty. tests/program/Ausstehende_Operationen_test.cpp
// prints the list and fails when it and the placeholders drift apart.
#pragma once

#include <QString>
#include <vector>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

// X(operation, header of its owner, where the operation will be declared)
#define ZETTORA_AUSSTEHENDE_OPERATIONEN(X)                                                                             \
    X(Default_uebernehmen_Text_und_Buttongroessen, "lists/FGrd.h")                                                     \
    X(Alles_einklappen, "lists/FGrd.h")

struct Ausstehende_Operation {
    const char* name;
    const char* kopfdatei;
};
// The list above, in its order.
const std::vector<Ausstehende_Operation>& Ausstehende_Operationen();

namespace Ausstehend {

// Puts "13" and "9" into the list window's size edits and applies them.
void Default_uebernehmen_Text_und_Buttongroessen();
void Alles_einklappen();

} // namespace Ausstehend
