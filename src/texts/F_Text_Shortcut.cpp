/*
 * Opens Form_Shortcut 20 pixels right of and below the text window's corner.
 */
#include "texts/F_Text.h"

#include "lists/Form_Shortcut.h"

void TF_Text::Mache_Shortcut_visible() { Form_Shortcut->Oeffnen_bei(pos() + QPoint(20, 20)); }
