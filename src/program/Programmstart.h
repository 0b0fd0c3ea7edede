// Creates every window once, in the program's fixed order (later calls do nothing).
#pragma once

void Fenster_erzeugen();
