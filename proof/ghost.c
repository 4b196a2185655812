// The bodies of the ghost functions, whose contracts are in ghost.h and
// lemma_functions.h: each proves its contract by induction, in a loop with
// its own invariants, and does nothing else.
#include "ghost.h"
#include "lemma_functions.h"

/*@ ghost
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

/*@ ghost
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
