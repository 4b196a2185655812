// The ghost state that the proof follows, and the ghost function that sets
// up the witness.
#ifndef TRIS_PROOF_GHOST_H
#define TRIS_PROOF_GHOST_H

// The annotations bound the ghost counters and the witness by INT_MAX.
#include <limits.h>

// What the proof counts: each comparison of two element values, and each
// shift, a copy of one element one place right, from 0 at the start of each
// call. `origin[i]` is the witness of `tab[i]`: the position that its value
// held on entry, moved with it, and large enough for any count. They are
// ghost state, which lives only in annotations: the routine's code is the
// same without them.
//@ ghost long long comparisons;
//@ ghost long long shifts;
//@ ghost int origin[INT_MAX];

/*@
  // Each of positions lo .. hi - 1 is its own witness.
  predicate own_witness(integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> origin[i] == i;
*/

/*@ ghost
  // Makes every position its own witness, as it is on entry.
  /@ assigns origin[0 .. count - 1];
     ensures own_witness(0, count);
  @/
  void start_witness(int count);
*/

#endif
