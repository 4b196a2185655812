// The logic in which triInsertion's contract and loop invariants are written.
// It holds nothing but annotations: a C++ compiler sees only comments, and
// Frama-C's WP plugin reads it when it proves the routine.
#ifndef TRIS_TRIS_LOGIC_H
#define TRIS_TRIS_LOGIC_H

// The annotations bound the ghost counters by INT_MAX.
#ifdef __FRAMAC__
#include <limits.h>
#endif

/*@
  // a[lo .. hi - 1] is in non-decreasing order.
  predicate sorted(int* a, integer lo, integer hi) =
    \forall integer i, j; lo <= i <= j < hi ==> a[i] <= a[j];

  // a[lo .. hi - 1] is in strictly decreasing order.
  predicate descending(int* a, integer lo, integer hi) =
    \forall integer i, j; lo <= i < j < hi ==> a[i] > a[j];

  // a[lo] is no greater than any element of a[lo .. hi - 1].
  predicate smallest(int* a, integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> a[lo] <= a[i];

  // a[lo .. hi - 1] holds the same values at L1 and L2.
  predicate same{L1, L2}(int* a, integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> \at(a[i], L2) == \at(a[i], L1);

  // a[k] is no less than a[lo .. k - 1] and no greater than a[k + 1 .. hi - 1].
  predicate between(int* a, integer lo, integer k, integer hi) =
    (\forall integer i; lo <= i < k ==> a[i] <= a[k]) &&
    (\forall integer i; k < i < hi ==> a[k] <= a[i]);

  // Every element of a[lo .. hi - 1] is greater than v.
  predicate greater_than(int* a, integer lo, integer hi, int v) =
    \forall integer i; lo <= i < hi ==> a[i] > v;

  // How many times v occurs in a[lo .. hi - 1]. The first axiom defines the
  // count of one element, the second adds counts up over adjacent ranges,
  // and the third says that equal ranges, in two states, have equal counts.
  axiomatic Occurrences {
    logic integer occurrences{L}(int v, int* a, integer lo, integer hi)
      reads a[lo .. hi - 1];

    axiom occurrences_one{L}:
      \forall int v, int* a, integer i;
        occurrences(v, a, i, i + 1) == (a[i] == v ? 1 : 0);

    axiom occurrences_split{L}:
      \forall int v, int* a, integer lo, mid, hi;
        lo <= mid <= hi ==>
          occurrences(v, a, lo, hi) ==
            occurrences(v, a, lo, mid) + occurrences(v, a, mid, hi);

    axiom occurrences_equal{L1, L2}:
      \forall int v, int* a, integer lo, hi;
        (\forall integer i; lo <= i < hi ==> \at(a[i], L1) == \at(a[i], L2))
          ==> occurrences{L1}(v, a, lo, hi) == occurrences{L2}(v, a, lo, hi);
  }

  // a[0 .. n - 1] holds the same values at L2 as at L1, each as often.
  predicate permutation{L1, L2}(int* a, integer n) =
    \forall int v;
      occurrences{L2}(v, a, 0, n) == occurrences{L1}(v, a, 0, n);

  // Storing held into a[hole] at L2 would give back the values of L1.
  predicate permutation_once_filled{L1, L2}(int* a, integer n,
                                            integer hole, int held) =
    \forall int v;
      occurrences{L2}(v, a, 0, n) - (\at(a[hole], L2) == v ? 1 : 0)
        + (held == v ? 1 : 0) == occurrences{L1}(v, a, 0, n);

  // a[0 .. n - 1] is the same at L1 and L2 except perhaps at a[i].
  predicate unchanged_but{L1, L2}(int* a, integer n, integer i) =
    \forall integer j;
      0 <= j < n && j != i ==> \at(a[j], L1) == \at(a[j], L2);

  // The lemmas below follow from the axioms; the prover proves them.

  // A store into a[k] of a value that lies between its neighbours keeps
  // a[lo .. hi - 1] in order.
  lemma sorted_store{L1, L2}:
    \forall int* a, integer lo, k, hi;
      lo <= k < hi ==> sorted{L1}(a, lo, hi) ==>
      (\forall integer j; lo <= j < hi && j != k ==>
        \at(a[j], L1) == \at(a[j], L2)) ==>
      between{L2}(a, lo, k, hi) ==>
        sorted{L2}(a, lo, hi);

  // A store into a[i] trades one occurrence of the old value for one of the
  // new.
  lemma occurrences_store{L1, L2}:
    \forall int v, int* a, integer lo, i, hi;
      lo <= i < hi ==>
      (\forall integer j; lo <= j < hi && j != i ==>
        \at(a[j], L1) == \at(a[j], L2)) ==>
        occurrences{L2}(v, a, lo, hi) ==
          occurrences{L1}(v, a, lo, hi) - (\at(a[i], L1) == v ? 1 : 0)
            + (\at(a[i], L2) == v ? 1 : 0);

  // Copying a[next] into the hole makes a[next] the hole.
  lemma hole_moves{L0, L1, L2}:
    \forall int* a, integer n, hole, next, int held;
      0 <= hole < n ==> 0 <= next < n ==>
      permutation_once_filled{L0, L1}(a, n, hole, held) ==>
      unchanged_but{L1, L2}(a, n, hole) ==>
      \at(a[hole], L2) == \at(a[next], L1) ==>
      \at(a[next], L2) == \at(a[next], L1) ==>
        permutation_once_filled{L0, L2}(a, n, next, held);

  // Storing held into the hole gives back the values.
  lemma hole_filled{L0, L1, L2}:
    \forall int* a, integer n, hole, int held;
      0 <= hole < n ==>
      permutation_once_filled{L0, L1}(a, n, hole, held) ==>
      unchanged_but{L1, L2}(a, n, hole) ==>
      \at(a[hole], L2) == held ==>
        permutation{L0, L2}(a, n);
*/

#endif
