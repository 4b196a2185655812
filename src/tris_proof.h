// The proof of triInsertion: the logic it is written in, the ghost state
// that it follows, and the routine's contract. It holds nothing but
// annotations and a declaration, so a C++ compiler sees only comments;
// Frama-C's WP plugin reads it when it proves the routine in tris.cpp.
#ifndef TRIS_TRIS_PROOF_H
#define TRIS_TRIS_PROOF_H

#include <tris/tris.h>

// The annotations bound the ghost counters and the witness by INT_MAX.
#ifdef __FRAMAC__
#include <limits.h>
#endif

// What the proof counts: each comparison of two element values, and each
// shift, a copy of one element one place right, from 0 at the start of each
// call. origin[i] is the witness of tab[i]: the position that its value
// held on entry, moved with it, and large enough for any count. They are
// ghost state, so the compiler sees only comments and the routine's code is
// the same without them.
//@ ghost long long comparisons;
//@ ghost long long shifts;
//@ ghost int origin[INT_MAX];

/*@
  // a[lo .. hi - 1] is in non-decreasing order.
  predicate sorted(int* a, integer lo, integer hi) =
    \forall integer i, j; lo <= i <= j < hi ==> a[i] <= a[j];

  // a[lo .. hi - 1] is in strictly decreasing order.
  predicate descending(int* a, integer lo, integer hi) =
    \forall integer i, j; lo <= i < j < hi ==> a[i] > a[j];

  // Every element of a[lo .. hi - 1] is at least v.
  predicate at_least(int* a, integer lo, integer hi, integer v) =
    \forall integer i; lo <= i < hi ==> a[i] >= v;

  // Every element of a[lo .. hi - 1] is at most v.
  predicate at_most(int* a, integer lo, integer hi, integer v) =
    \forall integer i; lo <= i < hi ==> a[i] <= v;

  // Every element of a[lo .. hi - 1] is greater than v.
  predicate greater_than(int* a, integer lo, integer hi, integer v) =
    \forall integer i; lo <= i < hi ==> a[i] > v;

  // a[lo .. hi - 1] holds the same values at L1 and L2.
  predicate same{L1, L2}(int* a, integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> \at(a[i], L2) == \at(a[i], L1);

  // a[k] is no less than a[lo .. k - 1] and no greater than a[k + 1 .. hi - 1].
  predicate between(int* a, integer lo, integer k, integer hi) =
    at_most(a, lo, k, a[k]) && at_least(a, k + 1, hi, a[k]);

  // The witness says where each element was at L0: a[i] at L holds the
  // value that a[origin[i]] held at L0. Where a predicate has two states,
  // it reads the witness at the later one, L.

  // Each of a[0 .. n - 1] holds the value of its witness, one of the
  // positions 0 .. n - 1.
  predicate witnessed{L0, L}(int* a, integer n) =
    \forall integer i; 0 <= i < n ==>
      \let k = \at(origin[i], L);
      0 <= k < n && \at(a[i], L) == \at(a[k], L0);

  // No two of a[0 .. n - 1] share a witness.
  predicate one_to_one(integer n) =
    \forall integer i, j; 0 <= i < j < n ==> origin[i] != origin[j];

  // Equal values of a[0 .. n - 1] are in the order of their witnesses.
  predicate equals_in_order(int* a, integer n) =
    \forall integer i, j;
      0 <= i < j < n && a[i] == a[j] ==> origin[i] < origin[j];

  // Each of positions lo .. hi - 1 is its own witness.
  predicate own_witness(integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> origin[i] == i;

  // While a pass scans, a[0 .. n] holds n values and a hole, a[hole]; the
  // three predicates above then say the same of every element but the hole.

  predicate witnessed_but{L0, L}(int* a, integer n, integer hole) =
    \forall integer i; 0 <= i <= n && i != hole ==>
      \let k = \at(origin[i], L);
      0 <= k < n && \at(a[i], L) == \at(a[k], L0);

  predicate one_to_one_but(integer n, integer hole) =
    \forall integer i, j; 0 <= i < j <= n && i != hole && j != hole ==>
      origin[i] != origin[j];

  predicate equals_in_order_but(int* a, integer n, integer hole) =
    \forall integer i, j;
      0 <= i < j <= n && i != hole && j != hole && a[i] == a[j] ==>
        origin[i] < origin[j];

  // How many elements of a[lo .. hi - 1] are greater than v.
  logic integer count_greater(integer v, int* a, integer lo, integer hi) =
    hi <= lo ? 0
             : count_greater(v, a, lo, hi - 1) + (a[hi - 1] > v ? 1 : 0);

  // How many pairs i < j of a[0 .. n - 1] are out of order, a[i] > a[j].
  logic integer inversions(int* a, integer n) =
    n <= 0 ? 0 : inversions(a, n - 1) + count_greater(a[n - 1], a, 0, n - 1);

  // The least of a[0 .. n - 1], for n >= 1.
  logic integer minimum(int* a, integer n) =
    n <= 1 ? a[0] : \min(minimum(a, n - 1), a[n - 1]);

  // How many of the positions 1 .. n - 1 of a hold a value less than every
  // value before it: the passes whose scan runs to the front.
  logic integer fronts(int* a, integer n) =
    n <= 1 ? 0 : fronts(a, n - 1) + (a[n - 1] < minimum(a, n - 1) ? 1 : 0);

  // A store into a[k] of a value that lies between its neighbours keeps
  // a[lo .. hi - 1] in order.
  lemma sorted_store{L1, L2}:
    \forall int* a, integer lo, k, hi;
      lo <= k < hi ==> sorted{L1}(a, lo, hi) ==>
      (\forall integer j; lo <= j < hi && j != k ==>
        \at(a[j], L1) == \at(a[j], L2)) ==>
      between{L2}(a, lo, k, hi) ==>
        sorted{L2}(a, lo, hi);
*/

/*@ requires count >= 2 ==> \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;

    // Each property is proved as a behaviour of its own, so that the proof
    // of each sees only the facts it needs.
    behavior too_short:
      assumes count <= 1;
      assigns origin[0 .. count - 1], comparisons, shifts;
      ensures no_cost: comparisons == 0 && shifts == 0;

    behavior sorts:
      assumes count >= 2;
      ensures in_order: sorted(tab, 0, count);

    // Each shift puts right one pair of elements that was out of order.
    // Each pass compares once for each element that it shifts, and once
    // more unless its scan runs to the front.
    behavior exact_cost:
      assumes count >= 2;
      ensures shifts_are_inversions: shifts == inversions{Pre}(tab, count);
      ensures exact_comparisons:
        comparisons == shifts + count - 1 - fronts{Pre}(tab, count);

    // The witness maps the positions one to one onto themselves, so the
    // array holds the values it was given, each as often; and equal values
    // keep their order.
    behavior stable:
      ensures traced: witnessed{Pre, Post}(tab, count);
      ensures one_to_one: one_to_one(count);
      ensures equals_in_order: equals_in_order(tab, count);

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
      assumes count >= 2 && at_least(tab, 0, count, tab[0]);
      ensures every_scan_stops: comparisons == shifts + count - 1;

    complete behaviors too_short, sorts;
    disjoint behaviors too_short, sorts;
*/
// The public header declares it too; this declaration carries the contract.
// NOLINTNEXTLINE(readability-redundant-declaration)
void triInsertion(int* tab, int count);

#endif
