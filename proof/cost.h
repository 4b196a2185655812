// The cost: how many comparisons and shifts the input needs, in logic
// functions defined by recursion (inversions, fronts, stops), and what the
// invariants say of the counts while a pass runs.
#ifndef TRIS_PROOF_COST_H
#define TRIS_PROOF_COST_H

#include "ghost.h"

/*@
  // Between L1 and L2, each counter has grown by n.
  predicate grown_by{L1, L2}(integer n) =
    \at(comparisons, L2) - \at(comparisons, L1) == n &&
    \at(shifts, L2) - \at(shifts, L1) == n;

  // How many elements of `a[lo .. hi - 1]` are greater than v.
  logic integer count_greater(integer v, int* a, integer lo, integer hi) =
    hi <= lo ? 0
             : count_greater(v, a, lo, hi - 1) + (a[hi - 1] > v ? 1 : 0);

  // `a[0 .. n - 1]` holds as many elements greater than any v at L2 as at L1.
  predicate same_counts{L1, L2}(int* a, integer n) =
    \forall integer v;
      count_greater{L2}(v, a, 0, n) == count_greater{L1}(v, a, 0, n);

  // `a[0 .. n - 1]` holds no element greater than any v >= w.
  predicate none_above(int* a, integer n, integer w) =
    \forall integer v; v >= w ==> count_greater(v, a, 0, n) == 0;

  // Up to position q + 1, `a[0 .. k - 1]` at L2 holds as many elements greater
  // than any v as it did at L1.
  predicate counts_kept{L1, L2}(int* a, integer k, integer q) =
    k <= q + 1 ==> same_counts{L1, L2}(a, k);

  // Once k is past q + 1, `a[0 .. k - 1]` at L2 holds as many elements
  // greater than any v as `a[0 .. k - 2]` at L1, and one more where held is.
  predicate counts_held{L1, L2}(int* a, integer k, integer q, integer held) =
    k > q + 1 ==> \forall integer v; count_greater{L2}(v, a, 0, k) ==
      count_greater{L1}(v, a, 0, k - 1) + (held > v ? 1 : 0);

  // Of `a[0 .. \min(k, n) - 1]`, those right of position q, and only those,
  // are greater than v.
  predicate greater_right(int* a, integer v, integer k, integer n, integer q) =
    count_greater(v, a, 0, \min(k, n)) == \max(0, \min(k, n) - q - 1);

  // How many pairs i < j of `a[0 .. n - 1]` are out of order, `a[i] > a[j]`.
  logic integer inversions(int* a, integer n) =
    n <= 0 ? 0 : inversions(a, n - 1) + count_greater(a[n - 1], a, 0, n - 1);

  // The least of `a[0 .. n - 1]`, for n >= 1.
  logic integer minimum(int* a, integer n) =
    n <= 1 ? a[0] : \min(minimum(a, n - 1), a[n - 1]);

  // How many of the positions 1 .. n - 1 of a hold a value less than every
  // value before it: the passes whose scan runs to the front.
  logic integer fronts(int* a, integer n) =
    n <= 1 ? 0 : fronts(a, n - 1) + (a[n - 1] < minimum(a, n - 1) ? 1 : 0);

  // How many of the passes 1 .. n - 1 stop their scan at an element.
  logic integer stops(int* a, integer n) = n - 1 - fronts(a, n);
*/

#endif
