// Ghost lemma functions: each proves, by the induction in its loop, the
// inversions and fronts of an input of one shape, or what a witness that
// increases is, from which the corollaries of the contract follow. They
// assign nothing, so a call of one states its result where it is called.
// ghost.c holds their bodies.
#ifndef TRIS_PROOF_LEMMA_FUNCTIONS_H
#define TRIS_PROOF_LEMMA_FUNCTIONS_H

#include "cost.h"
#include "order.h"

/*@ ghost
  /@ requires n >= 1 && sorted(a, 0, n);
     assigns \nothing;
     ensures no_inversion: inversions(a, n) == 0;
     ensures no_front: fronts(a, n) == 0;
  @/
  void ascending_costs(int* a, int n);
*/

/*@ ghost
  /@ requires n >= 1 && decreasing(a, 0, n);
     assigns \nothing;
     ensures all_inversions: 2 * inversions(a, n) == n * (n - 1);
     ensures all_fronts: fronts(a, n) == n - 1;
  @/
  void descending_costs(int* a, int n);
*/

/*@ ghost
  /@ requires n >= 1;
     assigns \nothing;
     ensures some_fronts: 0 <= fronts(a, n) <= n - 1;
     ensures at_most_pairs: 2 * (inversions(a, n) + stops(a, n)) <= n * (n - 1);
  @/
  void bounded_costs(int* a, int n);
*/

/*@ ghost
  /@ requires n >= 1 && at_least(a, 0, n, a[0]);
     assigns \nothing;
     ensures no_front: fronts(a, n) == 0;
  @/
  void smallest_first_costs(int* a, int n);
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
  void increasing_witness(int n);
*/

#endif
