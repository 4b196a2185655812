// The witness: where each element was on entry, which makes the sort's
// stability a property of one state, and the lemma by which a stable
// witness is one to one.
#ifndef TRIS_PROOF_WITNESS_H
#define TRIS_PROOF_WITNESS_H

#include "ghost.h"

/*@
  // The witness says where each element was at L0: `a[i]` at L holds the
  // value that `a[origin[i]]` held at L0. Where a predicate has two states,
  // it reads the witness at the later one, L.

  // Each of `a[0 .. n - 1]` holds the value of its witness, one of the
  // positions 0 .. n - 1.
  predicate witnessed{L0, L}(int* a, integer n) =
    \forall integer i; 0 <= i < n ==>
      \let k = \at(origin[i], L);
      0 <= k < n && \at(a[i], L) == \at(a[k], L0);

  // No two of `a[0 .. n - 1]` share a witness.
  predicate one_to_one(integer n) =
    \forall integer i, j; 0 <= i < j < n ==> origin[i] != origin[j];

  // Equal values of `a[0 .. n - 1]` are in the order of their witnesses.
  predicate equals_in_order(int* a, integer n) =
    \forall integer i, j;
      0 <= i < j < n && a[i] == a[j] ==> origin[i] < origin[j];

  // While a pass scans, `a[0 .. n]` holds n values and a hole, `a[hole]`; the
  // predicates above then say the same of every element but the hole.

  predicate witnessed_but{L0, L}(int* a, integer n, integer hole) =
    \forall integer i; 0 <= i <= n && i != hole ==>
      \let k = \at(origin[i], L);
      0 <= k < n && \at(a[i], L) == \at(a[k], L0);

  predicate equals_in_order_but(int* a, integer n, integer hole) =
    \forall integer i, j;
      0 <= i < j <= n && i != hole && j != hole && a[i] == a[j] ==>
        origin[i] < origin[j];

  // Two positions that share a witness hold equal values, which their
  // witnesses would then have to order: so the witness of a stable sort
  // is one to one, and the array holds the values it was given, each as
  // often.
  lemma one_to_one_witness{L0, L}:
    \forall int* a, integer n;
      witnessed{L0, L}(a, n) ==> equals_in_order{L}(a, n) ==>
        one_to_one{L}(n);
*/

#endif
