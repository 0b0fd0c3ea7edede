// Creates every window once, in the program's fixed order.
#pragma once

void Fenster_erzeugen();
