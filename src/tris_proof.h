// The proof of triInsertion: the logic it is written in, its lemmas, the
// ghost state that it follows, the ghost functions that set up the witness
// and prove the facts that the corollaries need, and the routine's
// contract. It holds nothing but annotations and a declaration, so a C++
// compiler sees only comments; Frama-C's WP plugin reads it when it proves
// the routine in tris.cpp and the corollaries in tests/proof/corollaries.c.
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
  predicate decreasing(int* a, integer lo, integer hi) =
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

  // a[lo + 1 .. hi] at L2 holds what a[lo .. hi - 1] held at L1.
  predicate shifted{L1, L2}(int* a, integer lo, integer hi) =
    \forall integer i; lo < i <= hi ==> \at(a[i], L2) == \at(a[i - 1], L1);

  // a[k] is no less than a[lo .. k - 1] and no greater than a[k + 1 .. hi - 1].
  predicate between(int* a, integer lo, integer k, integer hi) =
    at_most(a, lo, k, a[k]) && at_least(a, k + 1, hi, a[k]);

  // Between L1 and L2, each counter has grown by n.
  predicate grown_by{L1, L2}(integer n) =
    \at(comparisons, L2) - \at(comparisons, L1) == n &&
    \at(shifts, L2) - \at(shifts, L1) == n;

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
  // predicates above then say the same of every element but the hole.

  predicate witnessed_but{L0, L}(int* a, integer n, integer hole) =
    \forall integer i; 0 <= i <= n && i != hole ==>
      \let k = \at(origin[i], L);
      0 <= k < n && \at(a[i], L) == \at(a[k], L0);

  predicate equals_in_order_but(int* a, integer n, integer hole) =
    \forall integer i, j;
      0 <= i < j <= n && i != hole && j != hole && a[i] == a[j] ==>
        origin[i] < origin[j];

  // How many elements of a[lo .. hi - 1] are greater than v.
  logic integer count_greater(integer v, int* a, integer lo, integer hi) =
    hi <= lo ? 0
             : count_greater(v, a, lo, hi - 1) + (a[hi - 1] > v ? 1 : 0);

  // a[0 .. n - 1] holds as many elements greater than any v at L2 as at L1.
  predicate same_counts{L1, L2}(int* a, integer n) =
    \forall integer v;
      count_greater{L2}(v, a, 0, n) == count_greater{L1}(v, a, 0, n);

  // a[0 .. n - 1] holds no element greater than any v >= w.
  predicate none_above(int* a, integer n, integer w) =
    \forall integer v; v >= w ==> count_greater(v, a, 0, n) == 0;

  // Up to position q + 1, a[0 .. k - 1] at L2 holds as many elements greater
  // than any v as it did at L1.
  predicate counts_kept{L1, L2}(int* a, integer k, integer q) =
    k <= q + 1 ==> same_counts{L1, L2}(a, k);

  // Once k is past q + 1, a[0 .. k - 1] at L2 holds as many elements
  // greater than any v as a[0 .. k - 2] at L1, and one more where held is.
  predicate counts_held{L1, L2}(int* a, integer k, integer q, integer held) =
    k > q + 1 ==> \forall integer v; count_greater{L2}(v, a, 0, k) ==
      count_greater{L1}(v, a, 0, k - 1) + (held > v ? 1 : 0);

  // Of a[0 .. min(k, n) - 1], those right of position q, and only those,
  // are greater than v.
  predicate greater_right(int* a, integer v, integer k, integer n, integer q) =
    count_greater(v, a, 0, \min(k, n)) == \max(0, \min(k, n) - q - 1);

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

  // How many of the passes 1 .. n - 1 stop their scan at an element.
  logic integer stops(int* a, integer n) = n - 1 - fronts(a, n);

  // A store into a[k] of a value that lies between its neighbours keeps
  // a[lo .. hi - 1] in order.
  lemma sorted_store{L1, L2}:
    \forall int* a, integer lo, k, hi;
      lo <= k < hi ==> sorted{L1}(a, lo, hi) ==>
      (\forall integer j; lo <= j < hi && j != k ==>
        \at(a[j], L1) == \at(a[j], L2)) ==>
      between{L2}(a, lo, k, hi) ==>
        sorted{L2}(a, lo, hi);

  // Two positions that share a witness hold equal values, which their
  // witnesses would then have to order: so the witness of a stable sort
  // is one to one, and the array holds the values it was given, each as
  // often.
  lemma one_to_one_witness{L0, L}:
    \forall int* a, integer n;
      witnessed{L0, L}(a, n) ==> equals_in_order{L}(a, n) ==>
        one_to_one{L}(n);
*/

/*@ ghost
  // Makes every position its own witness, as it is on entry.
  /@ assigns origin[0 .. count - 1];
     ensures own_witness(0, count);
  @/
  void start_witness(int count)
  {
    /@ loop invariant start_bounds: 0 <= i <= \max(count, 0);
       loop invariant started: own_witness(0, i);
       loop assigns i, origin[0 .. count - 1];
       loop variant count - i;
    @/
    for (int i = 0; i < count; ++i)
      origin[i] = i;
  }
*/

// Ghost lemma functions: each proves, by the induction in its loops, the
// inversions and fronts of an input of one shape, or what a witness that
// increases is, from which the corollaries of the contract follow. They
// assign nothing, so a call of one states its result where it is called.

/*@ ghost
  /@ requires n >= 1 && sorted(a, 0, n);
     assigns \nothing;
     ensures no_inversion: inversions(a, n) == 0;
     ensures no_front: fronts(a, n) == 0;
  @/
  void ascending_costs(int* a, int n)
  {
    /@ loop invariant sorted_bounds: 1 <= k <= n;
       loop invariant none_yet: inversions(a, k) == 0 && fronts(a, k) == 0;
       loop invariant first_least: minimum(a, k) == a[0];
       loop invariant last_largest: none_above(a, k, a[k - 1]);
       loop assigns k;
       loop variant n - k;
    @/
    for (int k = 1; k < n; ++k)
      ;
  }
*/

/*@ ghost
  /@ requires n >= 1 && decreasing(a, 0, n);
     assigns \nothing;
     ensures all_inversions: 2 * inversions(a, n) == n * (n - 1);
     ensures all_fronts: fronts(a, n) == n - 1;
  @/
  void descending_costs(int* a, int n)
  {
    /@ loop invariant decreasing_bounds: 1 <= k <= n;
       loop invariant all_pairs: 2 * inversions(a, k) == k * (k - 1);
       loop invariant all_passes: fronts(a, k) == k - 1;
       loop invariant last_least: minimum(a, k) == a[k - 1];
       loop invariant all_greater:
         \forall integer v; v < a[k - 1] ==> count_greater(v, a, 0, k) == k;
       loop assigns k;
       loop variant n - k;
    @/
    for (int k = 1; k < n; ++k)
      ;
  }
*/

/*@ ghost
  /@ requires n >= 1;
     assigns \nothing;
     ensures some_fronts: 0 <= fronts(a, n) <= n - 1;
     ensures at_most_pairs: 2 * (inversions(a, n) + stops(a, n)) <= n * (n - 1);
  @/
  void bounded_costs(int* a, int n)
  {
    /@ loop invariant any_bounds: 1 <= k <= n;
       loop invariant some_passes: 0 <= fronts(a, k) <= k - 1;
       loop invariant within_pairs:
         2 * (inversions(a, k) + stops(a, k)) <= k * (k - 1);
       loop invariant below_least: \forall integer v;
         v < minimum(a, k) ==> count_greater(v, a, 0, k) == k;
       loop invariant not_below_least: \forall integer v;
         v >= minimum(a, k) ==> 0 <= count_greater(v, a, 0, k) <= k - 1;
       loop assigns k;
       loop variant n - k;
    @/
    for (int k = 1; k < n; ++k)
      ;
  }
*/

/*@ ghost
  /@ requires n >= 1 && at_least(a, 0, n, a[0]);
     assigns \nothing;
     ensures no_front: fronts(a, n) == 0;
  @/
  void smallest_first_costs(int* a, int n)
  {
    /@ loop invariant first_bounds: 1 <= k <= n;
       loop invariant none_yet: fronts(a, k) == 0 && minimum(a, k) == a[0];
       loop assigns k;
       loop variant n - k;
    @/
    for (int k = 1; k < n; ++k)
      ;
  }
*/

/*@ ghost
  // A witness that increases from left to right, within [0, n), maps each
  // position to itself: the first k are at least 0, 1, .., k - 1, and the
  // last ones at most n - 1, n - 2, ...
  /@ requires n >= 0;
     requires \forall integer i; 0 <= i < n ==> 0 <= origin[i] < n;
     requires \forall integer i, j; 0 <= i < j < n ==> origin[i] < origin[j];
     assigns \nothing;
     ensures all_own: own_witness(0, n);
  @/
  void increasing_witness(int n)
  {
    /@ loop invariant up_bounds: 0 <= k <= n;
       loop invariant at_least_own:
         \forall integer i; 0 <= i < k ==> origin[i] >= i;
       loop assigns k;
       loop variant n - k;
    @/
    for (int k = 0; k < n; ++k)
      ;
    /@ loop invariant down_bounds: 0 <= k <= n;
       loop invariant at_most_own:
         \forall integer i; k <= i < n ==> origin[i] <= i;
       loop assigns k;
       loop variant k;
    @/
    for (int k = n; k > 0; --k)
      ;
  }
*/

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
    // equal values; with the lemma one_to_one_witness, the array holds the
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
// NOLINTNEXTLINE(readability-redundant-declaration)
void triInsertion(int* tab, int count);

#endif
