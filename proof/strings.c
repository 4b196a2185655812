// The body of the ghost lemma function of strings.h, whose contract the
// C library's axioms of a string's length prove.
#include "strings.h"

/*@ ghost
  void whole_block_string(const char* s)
  {
  }
*/
