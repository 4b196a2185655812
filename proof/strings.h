// What the C library's string predicates need of a string literal.
#ifndef TRIS_PROOF_STRINGS_H
#define TRIS_PROOF_STRINGS_H

// valid_read_string, which the C library's contracts require of a string.
#include <string.h>

/*@ ghost
  // A string that fills the block it starts, ending with its null, as a
  // string literal does, is a readable string. The provers find the null's
  // place from the block's length, which they cannot do from the bytes of
  // a literal longer than a few characters.
  /@ requires whole_block: \offset(s) == 0 && \block_length(s) >= 1 &&
       \valid_read(s + (0 .. \block_length(s) - 1)) &&
       s[\block_length(s) - 1] == '\0';
     assigns \nothing;
     ensures readable: valid_read_string(s);
  @/
  void whole_block_string(const char* s);
*/

#endif
