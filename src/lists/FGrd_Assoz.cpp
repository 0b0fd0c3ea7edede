// The list window's command that opens the associative search.
#include "lists/FGrd.h"

#include "lists/Form_Assoz.h"

void TFGrd::Assoziative_Suche_aufrufen()
{
    Form_Assoz->Memo_laden();
    Form_Assoz->move(x() + 330, y() + 30);
    Form_Assoz->show();
    Form_Assoz->Liste_li_Focus();
    Form_Assoz->Memo_Liste_Focus();
}
