// Installs the real program-level operations behind the text windows' seam
// (texts/Programm_Aufrufe.h).
#pragma once

void Programm_Aufrufe_einrichten();
