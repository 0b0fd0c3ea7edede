// Operations that are called already but whose owners are not built yet, in
// one list. A caller calls the placeholder Ausstehend::<Operation>, declared
// in the namespace below. When an operation is built, its callers call it
// directly and its line goes from the list and from this file. Every
// operation is built now: the list is empty.
// tests/program/Ausstehende_Operationen_test.cpp prints the list and fails
// when it and the placeholders drift apart.
#pragma once

#include <vector>

// X(operation, header of its owner, where the operation will be declared)
#define ZETTORA_AUSSTEHENDE_OPERATIONEN(X)

struct Ausstehende_Operation {
    const char* name;
    const char* kopfdatei;
};
// The list above, in its order.
const std::vector<Ausstehende_Operation>& Ausstehende_Operationen();

// The placeholders of the listed operations.
namespace Ausstehend {
} // namespace Ausstehend
