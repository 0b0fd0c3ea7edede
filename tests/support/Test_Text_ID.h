// The text window counts another text as shown while the object lives; the
// id from before comes back at the end.
#pragma once

#include "datastore/Angezeigter_Text.h"

#include <utility>

class Test_Text_ID {
public:
    // "" as after the shown text was forgotten: the next display is a full one.
    explicit Test_Text_ID(QString id) : vorher(Angezeigte_Text_ID_tauschen(std::move(id))) {}
    ~Test_Text_ID() { Angezeigte_Text_ID_tauschen(std::move(vorher)); }
    Test_Text_ID(const Test_Text_ID&) = delete;
    Test_Text_ID& operator=(const Test_Text_ID&) = delete;

private:
    QString vorher;
};
