// Straight insertion, which examples/textbook_insertion.cpp writes as
// textbooks do, and which the tests hold to the same cases. Unlike that
// loop, `triInsertion` keeps the sorted part's last element, its largest, in
// the local variable `largest`, so that a pass compares first with a value
// that it need not load back from memory. When the held value is less than
// `largest`, it makes the first shift, of `largest` from p - 1 to p, before
// the scan begins. Its scan index `q` is the textbook's `j - 1`: the element
// compared, one left of the place left free.
//
// The annotations, the comments that begin with //@ or /*@, are the proof's;
// the README's "How the sort works" gives the command that shows this file
// without them. `triInsertion`'s contract, and the logic and ghost state
// that its annotations are written in, are in proof/: proof/tris_contract.h,
// which tools/prove has the preprocessor include before this file. The
// annotations are comments to a compiler, which builds this file alone.
#include <tris/tris.h>

void triInsertion(int* tab, int count)
{
    //@ ghost comparisons = 0;
    //@ ghost shifts = 0;
    //@ ghost start_witness(count);

    // With fewer than two elements there is nothing to sort, and the array
    // is not even read.
    if (count < 2)
        return;

    // The left neighbour of the element being inserted is always the
    // largest value of the sorted part, so it is kept in the register
    // `largest`. Each pass compares first with the register instead of
    // loading back the value that the previous pass has only just stored
    // there, which would make every pass wait on the one before it.
    int largest = tab[0];
    /*@ loop invariant pass_bounds: 1 <= p <= count;
        loop invariant largest_is_last: largest == tab[p - 1];
        loop invariant counted: 0 <= shifts <= comparisons <= (p - 1) * INT_MAX;
        loop invariant in_order: sorted(tab, 0, p);
        loop invariant rest_untouched: same{Pre, Here}(tab, p, count);
        loop assigns p, largest, tab[0 .. count - 1], origin[0 .. count - 1],
          comparisons, shifts;
        for stable:
        loop invariant traced: witnessed{Pre, Here}(tab, p);
        loop invariant rest_own_witness: own_witness(p, count);
        loop invariant equals_in_order: equals_in_order(tab, p);
        for exact_cost:
        loop invariant shifted: shifts == inversions{Pre}(tab, p);
        loop invariant compared: comparisons == shifts + stops{Pre}(tab, p);
        loop invariant same_counts: same_counts{Pre, Here}(tab, p);
        // Without it, `shifted` is not proved.
        loop invariant none_above_largest: none_above(tab, p, largest);
        loop invariant front_least: tab[0] == minimum{Pre}(tab, p);
        loop variant count - p;
    */
    for (int p = 1; p < count; ++p) {
        //@ ghost Pass:;
        const int held = tab[p];
        //@ ghost const int held_origin = origin[p];
        //@ ghost ++comparisons;
        if (largest <= held) {
            // The algorithm's own write-back, which stores `held` also when
            // nothing was shifted; it puts back the value just read from
            // here, so an optimising compiler may drop it.
            tab[p] = held;
            //@ ghost origin[p] = held_origin;
            largest = held;
            continue;
        }

        tab[p] = largest;
        //@ ghost origin[p] = origin[p - 1];
        //@ ghost ++shifts;
        int q = p - 2;
        /*@ loop invariant scan_bounds: -1 <= q <= p - 2;
            loop invariant scanned: grown_by{LoopEntry, Here}(p - 2 - q);
            loop invariant hole_in_order: sorted(tab, 0, p + 1);
            loop invariant moved_greater: greater_than(tab, q + 2, p + 1, held);
            // Without it, `hole_stable`, `same_counts` and `held_counted`
            // are not proved.
            loop invariant held_from_input: held == \at(tab[\at(p, Here)], Pre);
            loop assigns q, tab[0 .. p - 1], origin[0 .. p - 1],
              comparisons, shifts;
            for stable:
            loop invariant hole_traced: witnessed_but{Pre, Here}(tab, p, q + 1);
            loop invariant hole_stable: equals_in_order_but(tab, p, q + 1);
            for exact_cost:
            loop invariant left_kept: same{Pass, Here}(tab, 0, q + 1);
            loop invariant right_shifted: shifted{Pass, Here}(tab, q + 1, p);
            loop invariant passed: greater_than{Pass}(tab, q + 1, p, held);
            loop variant q + 1;
        */
        // Testing `q` first keeps the scan from reading `tab[-1]`.
        while (q >= 0 && tab[q] > held) {
            //@ ghost ++comparisons;
            tab[q + 1] = tab[q];
            //@ ghost origin[q + 1] = origin[q];
            //@ ghost ++shifts;
            // Without this assertion, `hole_stable` is not proved.
            //@ assert moved_between: between(tab, 0, q + 1, p + 1);
            --q;
        }
        //@ ghost if (q >= 0) ++comparisons;
        tab[q + 1] = held;
        //@ ghost origin[q + 1] = held_origin;
        // The ghost loop's assertion `moved_here` follows from its
        // invariants, but without it a goal of `counts_right` and one of
        // `held_counted` need more steps than the provers' limit.
        /*@ ghost
        /@
          loop invariant count_bounds: 0 <= k <= p + 1;
          loop assigns k;
          for exact_cost:
          loop invariant held_counted: greater_right{Pass}(tab, held, k, p, q);
          loop invariant counts_left: counts_kept{Pass, Here}(tab, k, q);
          loop invariant counts_right: counts_held{Pass, Here}(tab, k, q, held);
          loop variant p + 1 - k;
        @/
        for (int k = 0; k <= p; ++k) {
          /@ for exact_cost: assert moved_here:
               k > q + 1 ==> \let i = k - 1; tab[k] == \at(tab[i], Pass); @/
        }
        */
    }
}
