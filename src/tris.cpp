#include <tris/tris.h>

#include "tris_logic.h"

/*@ requires count >= 2 ==> \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1];

    behavior too_short:
      assumes count <= 1;
      assigns \nothing;

    // Order and values are proved apart, so that the proof of each sees
    // only the facts it needs.
    behavior sorts:
      assumes count >= 2;
      ensures sorted(tab, 0, count);

    behavior keeps_values:
      assumes count >= 2;
      ensures permutation{Pre, Post}(tab, count);

    complete behaviors too_short, sorts;
    disjoint behaviors too_short, sorts;
*/
void triInsertion(int* tab, int count)
{
    // With fewer than two elements there is nothing to sort, and the array
    // is not even read.
    if (count < 2)
        return;

    // The left neighbour of the element being inserted is always the
    // largest value of the sorted part, so it is kept in a register. A pass
    // that moves nothing then compares with the register instead of loading
    // back the value that the previous pass has only just stored there,
    // which would make every pass wait on the one before it.
    int largest = tab[0];
    /*@ // Before each pass, tab[0 .. p - 1] is in order, its last element is
        // in largest, and the array holds the values it was given.
        loop invariant 1 <= p <= count;
        loop invariant largest_is_last: largest == tab[p - 1];
        loop assigns p, largest, tab[0 .. count - 1];
        for sorts: loop invariant in_order: sorted(tab, 0, p);
        for keeps_values:
          loop invariant same_values: permutation{Pre, Here}(tab, count);
        loop variant count - p;
    */
    for (int p = 1; p < count; ++p) {
        const int held = tab[p];
        if (largest <= held) {
            tab[p] = held;
            largest = held;
            continue;
        }

        tab[p] = largest;
        int q = p - 2;
        /*@ // tab[q + 1] is the hole, a copy of its right neighbour, so
            // tab[0 .. p] stays in order; every element right of the hole is
            // greater than held; and held stored into the hole would give
            // back the values. Each store into tab[q + 1] puts there a value
            // that lies between its neighbours, so none breaks the order.
            loop invariant -1 <= q <= p - 2;
            loop assigns q, tab[0 .. p - 1];
            for sorts: loop invariant hole_in_order: sorted(tab, 0, p + 1);
            for sorts: loop invariant moved_greater:
              greater_than(tab, q + 2, p + 1, held);
            for keeps_values: loop invariant hole_values:
              permutation_once_filled{Pre, Here}(tab, count, q + 1, held);
            loop variant q + 1;
        */
        // Testing q first keeps the scan from reading tab[-1].
        while (q >= 0 && tab[q] > held) {
            tab[q + 1] = tab[q];
            //@ for sorts: assert between(tab, 0, q + 1, p + 1);
            --q;
        }
        tab[q + 1] = held;
        //@ for sorts: assert between(tab, 0, q + 1, p + 1);
    }
}
