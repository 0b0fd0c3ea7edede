#pragma once

// Re-fills QTextok with the texts of the keyword current in QSchlagok.
void Texte_zum_Schlagwort_ok();
