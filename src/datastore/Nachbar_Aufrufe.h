// Calls into operations of other windows that may not be declared yet: each
// call compiles either way and runs once the window's class has the method.
#pragma once

#include <utility>

// The requires test depends on T, so a class without the method drops the call at compile time and
// the function just returns false. The test sees only what is declared where the template is
// instantiated: with a class that is merely forward-declared it fails too, so include the window's
// header before calling. A method that is private or needs arguments also counts as absent. True
// means the method was called; a null window gives false.
#define ZETTORA_AUFRUF_FALLS_DA(Funktionsname, Methode)                                                     \
    template <typename T> bool Funktionsname(T* fenster)                                                      \
    {                                                                                                         \
        if constexpr (requires { fenster->Methode(); }) {                                                     \
            if (fenster) {                                                                                    \
                fenster->Methode();                                                                           \
                return true;                                                                                  \
            }                                                                                                 \
        }                                                                                                     \
        return false;                                                                                         \
    }

// Each line makes one function template: Links_Groesse_aufrufen(f) runs f->Groesse_resize(). A
// misspelt method name here still compiles and only shows as a constant false.
ZETTORA_AUFRUF_FALLS_DA(Zeilenhoehe_anpassen_aufrufen, Zeilenhoehe_anpassen)
ZETTORA_AUFRUF_FALLS_DA(Default_Groessen_aufrufen, Default_uebernehmen_Text_und_Buttongroessen)
ZETTORA_AUFRUF_FALLS_DA(Assoz_Buttons_aufrufen, Assoz_Button_En_Dis_abeln)
ZETTORA_AUFRUF_FALLS_DA(Links_Groesse_aufrufen, Groesse_resize)
ZETTORA_AUFRUF_FALLS_DA(Arbbla_Felder_aufrufen, Arbbla_Felder_Groesse)
ZETTORA_AUFRUF_FALLS_DA(Decry_Groesse_aufrufen, Decry_Groesse_aendern)

#undef ZETTORA_AUFRUF_FALLS_DA
