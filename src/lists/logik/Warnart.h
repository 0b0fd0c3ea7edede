// The kind of a line in the list window's warning line (Lb_Warnung_betreten).
#pragma once

// Hinweis shows green, Warnung red.
enum class Warnart { Hinweis, Warnung };
