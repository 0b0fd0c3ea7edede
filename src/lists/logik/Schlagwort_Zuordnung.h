// Named options of Schlagwort_zuordnen, which the list seam forwards to.
#pragma once

// Where the keyword was chosen; the question names the yellow list for Gelbe_Liste.
enum class SW_Herkunft { Schlagwortliste, Gelbe_Liste };
// Mit: asks before linking and reports a link that exists already.
enum class Rueckfrage { Ohne, Mit };
// Neu_zeigen: the text's keyword list is shown anew afterwards.
enum class Textschlagworte { Lassen, Neu_zeigen };
