// Switches the application's hover help on or off and shows the state in the
// text window's tooltip panel and the list window's menu item.
#pragma once

void Tooltip_Anzeige_anwenden(bool an);
bool Tooltips_sichtbar();

// Switches the tooltips (Tooltips_setzen) and applies it.
void Tooltips_umschalten();
// Applies Tooltips_an.
void Tooltips_anwenden();
