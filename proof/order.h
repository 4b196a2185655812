// The order of an array's elements: what the contract says of a sorted
// result, what the invariants say of the part that is sorted and of the
// scan, and the lemma by which each store of the scan keeps it in order.
#ifndef TRIS_PROOF_ORDER_H
#define TRIS_PROOF_ORDER_H

/*@
  // `a[lo .. hi - 1]` is in non-decreasing order.
  predicate sorted(int* a, integer lo, integer hi) =
    \forall integer i, j; lo <= i <= j < hi ==> a[i] <= a[j];

  // `a[lo .. hi - 1]` is in strictly decreasing order.
  predicate decreasing(int* a, integer lo, integer hi) =
    \forall integer i, j; lo <= i < j < hi ==> a[i] > a[j];

  // Every element of `a[lo .. hi - 1]` is at least v.
  predicate at_least(int* a, integer lo, integer hi, integer v) =
    \forall integer i; lo <= i < hi ==> a[i] >= v;

  // Every element of `a[lo .. hi - 1]` is at most v.
  predicate at_most(int* a, integer lo, integer hi, integer v) =
    \forall integer i; lo <= i < hi ==> a[i] <= v;

  // Every element of `a[lo .. hi - 1]` is greater than v.
  predicate greater_than(int* a, integer lo, integer hi, integer v) =
    \forall integer i; lo <= i < hi ==> a[i] > v;

  // `a[lo .. hi - 1]` holds the same values at L1 and L2.
  predicate same{L1, L2}(int* a, integer lo, integer hi) =
    \forall integer i; lo <= i < hi ==> \at(a[i], L2) == \at(a[i], L1);

  // `a[lo + 1 .. hi]` at L2 holds what `a[lo .. hi - 1]` held at L1.
  predicate shifted{L1, L2}(int* a, integer lo, integer hi) =
    \forall integer i; lo < i <= hi ==> \at(a[i], L2) == \at(a[i - 1], L1);

  // `a[k]` is no less than `a[lo .. k - 1]` and no greater than
  // `a[k + 1 .. hi - 1]`.
  predicate between(int* a, integer lo, integer k, integer hi) =
    at_most(a, lo, k, a[k]) && at_least(a, k + 1, hi, a[k]);

  // A store into `a[k]` of a value that lies between its neighbours keeps
  // `a[lo .. hi - 1]` in order.
  lemma sorted_store{L1, L2}:
    \forall int* a, integer lo, k, hi;
      lo <= k < hi ==> sorted{L1}(a, lo, hi) ==>
      (\forall integer j; lo <= j < hi && j != k ==>
        \at(a[j], L1) == \at(a[j], L2)) ==>
      between{L2}(a, lo, k, hi) ==>
        sorted{L2}(a, lo, hi);
*/

#endif
