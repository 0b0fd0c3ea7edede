// SHA-1 digests of the shipped handbook files (upper-case hexadecimal).
#pragma once

// The handbook data/handbuch/REZA_Handbuch.pdf; the other two stay free for
// later editions.
inline constexpr const char* Handbuch_SHA1[3] = {"62FF8C2B92862E525FF5EC1201BA5A5C7B0643BF", "", ""};
