#include <tris/tris.h>

#include "tris_logic.h"

// What the proof counts: each comparison of two element values, and each
// shift, a copy of one element one place right, from 0 at the start of each
// call. They are ghost state, so the compiler sees only comments and the
// routine's code is the same without them.
//@ ghost long long comparisons;
//@ ghost long long shifts;

/*@ requires count >= 2 ==> \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], comparisons, shifts;

    behavior too_short:
      assumes count <= 1;
      assigns comparisons, shifts;
      ensures no_cost: comparisons == 0 && shifts == 0;

    // Order and values are proved apart, so that the proof of each sees
    // only the facts it needs; so are the counts.
    behavior sorts:
      assumes count >= 2;
      ensures sorted(tab, 0, count);

    behavior keeps_values:
      assumes count >= 2;
      ensures permutation{Pre, Post}(tab, count);

    behavior ascending:
      assumes count >= 2 && sorted(tab, 0, count);
      ensures unchanged: same{Pre, Post}(tab, 0, count);
      ensures one_comparison_a_pass: comparisons == count - 1;
      ensures no_shift: shifts == 0;

    behavior descending:
      assumes count >= 2 && descending(tab, 0, count);
      ensures all_shifted: shifts == count * (count - 1) / 2;
      ensures one_comparison_a_shift: comparisons == shifts;

    behavior bounded:
      assumes count >= 2;
      ensures stops_once_a_pass: shifts <= comparisons <= shifts + count - 1;
      ensures quadratic: comparisons <= count * (count - 1) / 2;

    behavior smallest_first:
      assumes count >= 2 && smallest(tab, 0, count);
      ensures every_scan_stops: comparisons == shifts + count - 1;

    complete behaviors too_short, sorts;
    disjoint behaviors too_short, sorts;
*/
void triInsertion(int* tab, int count)
{
    //@ ghost comparisons = 0;
    //@ ghost shifts = 0;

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
        // in largest, and the array holds the values it was given. A pass
        // makes at most p <= INT_MAX comparisons, which keeps the counters
        // from overflowing.
        loop invariant 1 <= p <= count;
        loop invariant largest_is_last: largest == tab[p - 1];
        loop invariant counted: 0 <= shifts <= comparisons <= (p - 1) * INT_MAX;
        loop assigns p, largest, tab[0 .. count - 1], comparisons, shifts;
        for sorts: loop invariant in_order: sorted(tab, 0, p);
        for keeps_values:
          loop invariant same_values: permutation{Pre, Here}(tab, count);
        for ascending: loop invariant untouched: same{Pre, Here}(tab, 0, count);
        for ascending: loop invariant none_moved:
          comparisons == p - 1 && shifts == 0;
        for descending: loop invariant passed_greater:
          p < count ==> greater_than(tab, 0, p, tab[p]);
        for descending: loop invariant rest_descending:
          descending(tab, p, count);
        for descending: loop invariant all_moved:
          2 * shifts == p * (p - 1) && comparisons == shifts;
        for bounded: loop invariant stops:
          shifts <= comparisons <= shifts + p - 1;
        for bounded: loop invariant at_most_all: 2 * comparisons <= p * (p - 1);
        for smallest_first: loop invariant front_smallest:
          \forall integer i; p <= i < count ==> tab[0] <= tab[i];
        for smallest_first: loop invariant each_stopped:
          comparisons == shifts + p - 1;
        loop variant count - p;
    */
    for (int p = 1; p < count; ++p) {
        const int held = tab[p];
        //@ ghost ++comparisons;
        if (largest <= held) {
            // The algorithm's own write-back, which stores the held value
            // also when nothing was shifted; it puts back the value just
            // read from here, so the compiler drops it.
            tab[p] = held;
            largest = held;
            continue;
        }

        tab[p] = largest;
        //@ ghost ++shifts;
        int q = p - 2;
        /*@ // tab[q + 1] is the hole, a copy of its right neighbour, so
            // tab[0 .. p] stays in order; every element right of the hole is
            // greater than held; and held stored into the hole would give
            // back the values. Each store into tab[q + 1] puts there a value
            // that lies between its neighbours, so none breaks the order.
            loop invariant -1 <= q <= p - 2;
            loop invariant scanned:
              shifts - \at(shifts, LoopEntry) ==
                comparisons - \at(comparisons, LoopEntry) &&
              0 <= comparisons - \at(comparisons, LoopEntry) <= p - 2 - q;
            loop assigns q, tab[0 .. p - 1], comparisons, shifts;
            for sorts: loop invariant hole_in_order: sorted(tab, 0, p + 1);
            for sorts: loop invariant moved_greater:
              greater_than(tab, q + 2, p + 1, held);
            for keeps_values: loop invariant hole_values:
              permutation_once_filled{Pre, Here}(tab, count, q + 1, held);
            for descending: loop invariant all_scanned:
              shifts - \at(shifts, LoopEntry) >= p - 2 - q;
            for descending: loop invariant all_greater:
              greater_than(tab, 0, p + 1, held);
            for smallest_first: loop invariant stops_at_front:
              0 <= q && tab[0] == \at(tab[0], LoopEntry) && tab[0] <= held;
            loop variant q + 1;
        */
        // Testing q first keeps the scan from reading tab[-1].
        while (q >= 0 && tab[q] > held) {
            //@ ghost ++comparisons;
            tab[q + 1] = tab[q];
            //@ ghost ++shifts;
            /*@ for keeps_values: assert one_store:
                  unchanged_but{LoopCurrent, Here}(tab, count, q + 1); */
            /*@ for keeps_values: assert hole_moved:
                  permutation_once_filled{Pre, Here}(tab, count, q, held); */
            /*@ for sorts: assert no_greater_left:
                  \forall integer i; 0 <= i <= q ==> tab[i] <= tab[q + 1]; */
            /*@ for sorts: assert no_less_right:
                  \forall integer i; q + 1 < i <= p ==> tab[q + 1] <= tab[i]; */
            //@ for sorts: assert between(tab, 0, q + 1, p + 1);
            --q;
        }
        //@ ghost if (q >= 0) ++comparisons;
        tab[q + 1] = held;
        /*@ for sorts: assert no_greater_left:
              \forall integer i; 0 <= i <= q ==> tab[i] <= tab[q + 1]; */
        /*@ for sorts: assert no_less_right:
              \forall integer i; q + 1 < i <= p ==> tab[q + 1] <= tab[i]; */
        //@ for sorts: assert between(tab, 0, q + 1, p + 1);
    }
}
