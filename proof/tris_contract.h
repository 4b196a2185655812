// `triInsertion`'s contract, in the logic of order.h, witness.h and cost.h
// and over the ghost state of ghost.h. The proof reads it before the
// routine's own file, src/tris.cpp, which holds the loop invariants.
#ifndef TRIS_PROOF_TRIS_CONTRACT_H
#define TRIS_PROOF_TRIS_CONTRACT_H

#include <tris/tris.h>

#include "cost.h"
#include "ghost.h"
#include "order.h"
#include "witness.h"

/*@ requires count >= 2 ==> \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;

    behavior too_short:
      assumes count <= 1;
      assigns origin[0 .. count - 1], comparisons, shifts;
      ensures no_cost: comparisons == 0 && shifts == 0;

    behavior sorts:
      assumes count >= 2;
      ensures in_order: sorted(tab, 0, count);

    // The witness traces each element to its place on entry, and orders
    // equal values; with the lemma `one_to_one_witness`, the array holds the
    // values it was given, each as often.
    behavior stable:
      ensures traced: witnessed{Pre, Post}(tab, count);
      ensures equals_in_order: equals_in_order(tab, count);

    // Each shift puts right one pair of elements that was out of order.
    // Each pass compares once for each element that it shifts, and once
    // more unless its scan runs to the front.
    behavior exact_cost:
      assumes count >= 2;
      ensures shifts_are_inversions: shifts == inversions{Pre}(tab, count);
      ensures exact_comparisons:
        comparisons == shifts + count - 1 - fronts{Pre}(tab, count);

    complete behaviors too_short, sorts;
    disjoint behaviors too_short, sorts;
*/
// The public header declares it too; this declaration carries the contract.
void triInsertion(int* tab, int count);

#endif
