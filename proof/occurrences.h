// Counting by value: the logic in which the corollaries state that the
// sorted array holds the values it was given, each as often, without the
// witness, and the counts over the witness by which a ghost lemma function
// proves it. It holds nothing but annotations; only the corollaries read it.
#ifndef TRIS_OCCURRENCES_H
#define TRIS_OCCURRENCES_H

#include "ghost.h"

/*@
  // How many elements of `a[lo .. hi - 1]` equal v.
  logic integer occurrences(integer v, int* a, integer lo, integer hi) =
    hi <= lo ? 0 : occurrences(v, a, lo, hi - 1) + (a[hi - 1] == v ? 1 : 0);

  // How many of the positions 0 .. j - 1 have a witness below m.
  logic integer traced_below(integer m, integer j) =
    j <= 0 ? 0 : traced_below(m, j - 1) + (origin[j - 1] < m ? 1 : 0);

  // How many of `a[0 .. j - 1]` equal v and have a witness below m.
  logic integer traced_below_equal(integer v, int* a, integer m, integer j) =
    j <= 0 ? 0
           : traced_below_equal(v, a, m, j - 1) +
               (origin[j - 1] < m && a[j - 1] == v ? 1 : 0);

  // How many of the positions 0 .. j - 1 have the witness m.
  logic integer traced_to(integer m, integer j) =
    j <= 0 ? 0 : traced_to(m, j - 1) + (origin[j - 1] == m ? 1 : 0);
*/

#endif
