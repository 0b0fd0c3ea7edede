// The built-in list of general words: common German (and a few English)
// function words that the text analysis leaves out. Lower case, each once,
// separated by single blanks.
#pragma once

extern const char* const Allgemeinwoerter_Text;
