// The checksum report of a chosen file, written into the new-text mask; the
// user stores it there as a new text.
#pragma once

void Hash_zeigen();
