#include "tris_proof.h"

void triInsertion(int* tab, int count)
{
    //@ ghost comparisons = 0;
    //@ ghost shifts = 0;
    // On entry every element is where it started.
    /*@ ghost
      /@ loop invariant init_bounds: 0 <= i <= \max(count, 0);
         loop invariant own_witness: own_witness(0, i);
         loop assigns i, origin[0 .. count - 1];
         loop variant count - i;
      @/
      for (int i = 0; i < count; ++i)
        origin[i] = i;
    */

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
        // in largest, and tab[p ..] has not moved. A pass makes at most
        // p <= INT_MAX comparisons, which keeps the counters from
        // overflowing.
        loop invariant pass_bounds: 1 <= p <= count;
        loop invariant largest_is_last: largest == tab[p - 1];
        loop invariant counted: 0 <= shifts <= comparisons <= (p - 1) * INT_MAX;
        loop invariant in_order: sorted(tab, 0, p);
        loop invariant rest_untouched: same{Pre, Here}(tab, p, count);
        loop assigns p, largest, tab[0 .. count - 1], origin[0 .. count - 1],
          comparisons, shifts;

        // Its elements are the first p of the input, each traced to its
        // place on entry by its witness, equal values in the order they came
        // in.
        for stable: loop invariant traced: witnessed{Pre, Here}(tab, p);
        for stable: loop invariant rest_own_witness: own_witness(p, count);
        for stable: loop invariant one_to_one: one_to_one(p);
        for stable: loop invariant equals_in_order: equals_in_order(tab, p);

        // The passes so far have shifted once for each inversion of the
        // first p values, and tab[0 .. p - 1] holds as many elements greater
        // than any v as those values do; none greater than largest.
        for exact_cost: loop invariant shifts_so_far:
          shifts == inversions{Pre}(tab, p);
        for exact_cost: loop invariant same_counts:
          \forall integer v;
            count_greater(v, tab, 0, p) == count_greater{Pre}(v, tab, 0, p);
        for exact_cost: loop invariant none_above_largest:
          \forall integer v; v >= largest ==> count_greater(v, tab, 0, p) == 0;
        for exact_cost: loop invariant front_least:
          tab[0] == minimum{Pre}(tab, p);
        for exact_cost: loop invariant comparisons_so_far:
          comparisons == shifts + p - 1 - fronts{Pre}(tab, p);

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
          at_least(tab, p, count, tab[0]);
        for smallest_first: loop invariant each_stopped:
          comparisons == shifts + p - 1;
        loop variant count - p;
    */
    for (int p = 1; p < count; ++p) {
        //@ ghost Pass:;
        const int held = tab[p];
        //@ ghost const int held_origin = origin[p];
        //@ ghost ++comparisons;
        if (largest <= held) {
            // The algorithm's own write-back, which stores the held value
            // also when nothing was shifted; it puts back the value just
            // read from here, so the compiler drops it.
            tab[p] = held;
            //@ ghost origin[p] = held_origin;
            largest = held;
            continue;
        }

        tab[p] = largest;
        //@ ghost origin[p] = origin[p - 1];
        //@ ghost ++shifts;
        int q = p - 2;
        /*@ // tab[q + 1] is the hole, a copy of its right neighbour, so
            // tab[0 .. p] stays in order, and every element right of the hole
            // is greater than held. Each store into tab[q + 1] puts there a
            // value that lies between its neighbours, so none breaks the
            // order.
            loop invariant scan_bounds: -1 <= q <= p - 2;
            loop invariant scanned:
              comparisons - \at(comparisons, LoopEntry) ==
                shifts - \at(shifts, LoopEntry) == p - 2 - q;
            loop invariant hole_in_order: sorted(tab, 0, p + 1);
            loop invariant moved_greater: greater_than(tab, q + 2, p + 1, held);
            loop invariant held_from_input: held == \at(tab[\at(p, Here)], Pre);
            loop assigns q, tab[0 .. p - 1], origin[0 .. p - 1],
              comparisons, shifts;

            // Every element but the hole keeps its witness, and held stored
            // into the hole, with its own, would give back the first p + 1
            // values of the input.
            for stable: loop invariant held_own_witness: held_origin == p;
            for stable: loop invariant traced_but_hole:
              witnessed_but{Pre, Here}(tab, p, q + 1);
            for stable: loop invariant one_to_one_but_hole:
              one_to_one_but(p, q + 1);
            for stable: loop invariant equals_in_order_but_hole:
              equals_in_order_but(tab, p, q + 1);

            // tab[0 .. q] is as the pass found it, and tab[q + 2 .. p] is
            // tab[q + 1 .. p - 1] of then, each greater than held.
            for exact_cost: loop invariant left_kept:
              same{Pass, Here}(tab, 0, q + 1);
            for exact_cost: loop invariant right_shifted:
              \forall integer i;
                q + 2 <= i <= p ==> tab[i] == \at(tab[i - 1], Pass);
            for exact_cost: loop invariant scanned_greater:
              greater_than{Pass}(tab, q + 1, p, held);
            for exact_cost: loop invariant front_passed:
              q < 0 ==> held < \at(tab[0], Pass);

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
            //@ ghost origin[q + 1] = origin[q];
            //@ ghost ++shifts;
            // For the provers: the order kept, stated at the store.
            //@ assert moved_between: between(tab, 0, q + 1, p + 1);
            --q;
        }
        //@ ghost if (q >= 0) ++comparisons;
        tab[q + 1] = held;
        //@ ghost origin[q + 1] = held_origin;
        // For the provers: the order kept, stated at the store.
        //@ assert held_between: between(tab, 0, q + 1, p + 1);
        // For the provers: where the scan stopped, in the array the pass
        // found.
        //@ for exact_cost: assert lesser_kept: at_most{Pass}(tab, 0, q + 1, held);
        /*@ ghost
          // The pass has moved tab[q + 1 .. p - 1] one place right and put
          // held before them. This loop counts, position by position, the
          // elements greater than each value before and after the pass: the
          // induction that the provers do not do alone.
          /@ loop invariant count_bounds: 0 <= k <= p + 1;
             loop assigns k;
             for exact_cost: loop invariant greater_than_held:
               count_greater{Pass}(held, tab, 0, \min(k, p)) ==
                 \max(0, \min(k, p) - q - 1);
             for exact_cost: loop invariant counts_left:
               k <= q + 1 ==> \forall integer v;
                 count_greater(v, tab, 0, k) ==
                   count_greater{Pass}(v, tab, 0, k);
             for exact_cost: loop invariant counts_right:
               k > q + 1 ==> \forall integer v;
                 count_greater(v, tab, 0, k) ==
                   count_greater{Pass}(v, tab, 0, k - 1) +
                     (held > v ? 1 : 0);
             loop variant p + 1 - k;
          @/
          for (int k = 0; k <= p; ++k)
            ;
        */
    }
}
