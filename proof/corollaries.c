// Corollaries of `triInsertion`'s contract: each function calls the routine
// on an input of one shape, and asserts what its postconditions, with a
// ghost lemma function's facts about that input, say of the result. WP
// proves them from the contract alone, without the routine's body; the
// build never compiles this file.
#include "lemma_functions.h"
#include "occurrences.h"
#include "tris_contract.h"

/*@ requires count >= 2 && \valid(tab + (0 .. count - 1));
    requires ascending: sorted(tab, 0, count);
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void ascending(int* tab, int count)
{
    //@ ghost ascending_costs(tab, count);
    triInsertion(tab, count);
    //@ assert one_comparison_a_pass: comparisons == count - 1;
    //@ assert no_shift: shifts == 0;
    // The input was sorted as well as the result, so two elements whose
    // witnesses cross hold equal values, which stability puts in the order
    // of their witnesses: the witness increases, which makes every position
    // its own witness, and the array comes back unchanged.
    /*@ assert witnesses_in_order:
          \forall integer i, j; 0 <= i < j < count ==>
            \let k = origin[i]; \let l = origin[j];
            \at(tab[k], Pre) <= \at(tab[l], Pre);
    */
    //@ assert one_to_one: one_to_one(count);
    /*@ assert crossed_equal: \forall integer i, j;
          0 <= i < j < count && origin[j] < origin[i] ==> tab[i] == tab[j];
    */
    /*@ assert increasing:
          \forall integer i, j; 0 <= i < j < count ==> origin[i] < origin[j];
    */
    //@ ghost increasing_witness(count);
    //@ assert unchanged: same{Pre, Here}(tab, 0, count);
}

/*@ requires count >= 2 && \valid(tab + (0 .. count - 1));
    requires descending: decreasing(tab, 0, count);
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void descending(int* tab, int count)
{
    //@ ghost descending_costs(tab, count);
    triInsertion(tab, count);
    //@ assert all_shifted: shifts == count * (count - 1) / 2;
    //@ assert one_comparison_a_shift: comparisons == shifts;
}

/*@ requires bounded: count >= 2 && \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void bounded(int* tab, int count)
{
    //@ ghost bounded_costs(tab, count);
    triInsertion(tab, count);
    //@ assert stops_once_a_pass: shifts <= comparisons <= shifts + count - 1;
    //@ assert quadratic: comparisons <= count * (count - 1) / 2;
}

/*@ requires count >= 2 && \valid(tab + (0 .. count - 1));
    requires smallest_first: at_least(tab, 0, count, tab[0]);
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void smallest_first(int* tab, int count)
{
    //@ ghost smallest_first_costs(tab, count);
    triInsertion(tab, count);
    //@ assert every_scan_stops: comparisons == shifts + count - 1;
}

// The demonstration's array, which the README follows pass by pass.
//@ assigns origin[0 .. 4], comparisons, shifts;
void demonstration(void)
{
    int tab[5] = {3, 2, 5, 1, 4};
    //@ assert demonstration: inversions(&tab[0], 5) == 5 && fronts(&tab[0], 5) == 2;
    triInsertion(tab, 5);
    //@ assert sorted_demo: tab[0] == 1 && tab[1] == 2 && tab[2] == 3 && tab[3] == 4 && tab[4] == 5;
    //@ assert seven_comparisons: comparisons == 7;
    //@ assert five_shifts: shifts == 5;
}

// Two equal values and a smaller one: the equal values keep their order,
// which only the witness shows.
//@ assigns origin[0 .. 2], comparisons, shifts;
void equal_values(void)
{
    int tab[3] = {2, 1, 2};
    //@ assert equal_values: tab[0] == tab[2];
    triInsertion(tab, 3);
    //@ assert sorted_values: tab[0] == 1 && tab[1] == 2 && tab[2] == 2;
    //@ assert equals_kept: origin[0] == 1 && origin[1] == 0 && origin[2] == 2;
}

// The corollaries below take any input: any count, any values. Each states
// a postcondition again in a form of its own, so that a postcondition
// claimed only for some sizes or shapes of input fails them.

/*@ ghost
  // A witness that is one to one, within [0, n), maps `a[0 .. n - 1]` onto
  // `b[0 .. n - 1]` value for value, so each value occurs in both as often.
  // The loops count, for m = 0 .. n, the elements of a equal to v whose
  // witness is below m. Each step adds the element traced to m, if there
  // is one, and if `b[m]` is v; so the count falls short of the occurrences
  // of v in `b[0 .. m - 1]` by at most the positions below m that nothing is
  // traced to. At m = n there are none, since every witness is below n.
  /@ requires n >= 0;
     requires into: \forall integer i; 0 <= i < n ==>
       0 <= origin[i] < n && a[i] == b[origin[i]];
     requires one_to_one(n);
     assigns \nothing;
     ensures same_occurrences:
       \forall integer v; occurrences(v, a, 0, n) == occurrences(v, b, 0, n);
  @/
void counted_witness(int* a, int* b, int n)
{
    /@ loop invariant all_bounds: 0 <= j <= n;
       loop invariant none_below: traced_below(0, j) == 0;
       loop invariant all_below: traced_below(n, j) == j;
       loop invariant none_equal_below: \forall integer v;
         traced_below_equal(v, a, 0, j) == 0;
       loop invariant all_equal_below: \forall integer v;
         traced_below_equal(v, a, n, j) == occurrences(v, a, 0, j);
       loop assigns j;
       loop variant n - j;
    @/
    for (int j = 0; j < n; ++j)
        ;
    /@ loop invariant witness_bounds: 0 <= m <= n;
       loop invariant all_traced: traced_below(n, n) == n;
       loop invariant all_counted: \forall integer v;
         traced_below_equal(v, a, n, n) == occurrences(v, a, 0, n);
       loop invariant at_most_m: traced_below(m, n) <= m;
       loop invariant within_missing: \forall integer v;
         occurrences(v, b, 0, m) - (m - traced_below(m, n)) <=
           traced_below_equal(v, a, m, n) <= occurrences(v, b, 0, m);
       loop assigns m;
       loop variant n - m;
    @/
    for (int m = 0; m < n; ++m) {
        /@ loop invariant position_bounds: 0 <= j <= n;
           loop invariant once_at_most: 0 <= traced_to(m, j) <= 1;
           loop invariant none_traced:
             traced_to(m, j) == 0 <==>
               (\forall integer i; 0 <= i < j ==> origin[i] != m);
           loop invariant one_more_below:
             traced_below(m + 1, j) == traced_below(m, j) + traced_to(m, j);
           loop invariant one_more_equal: \forall integer v;
             traced_below_equal(v, a, m + 1, j) ==
               traced_below_equal(v, a, m, j) +
                 (b[m] == v ? traced_to(m, j) : 0);
           loop assigns j;
           loop variant n - j;
        @/
        for (int j = 0; j < n; ++j)
            ;
    }
}
*/

/*@ requires any_order: count >= 2 && \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void any_order(int* tab, int count)
{
    triInsertion(tab, count);
    /*@ assert each_next_no_less:
          \forall integer i; 0 <= i < count - 1 ==> tab[i] <= tab[i + 1];
    */
}

// copy holds the input elsewhere, so that the lemma function, which reads
// one state, sees the input beside the result.
/*@ requires any_values: count >= 0 && \valid(tab + (0 .. count - 1));
    requires \valid_read(copy + (0 .. count - 1));
    requires \separated(copy + (0 .. count - 1), tab + (0 .. count - 1));
    requires \separated(copy + (0 .. count - 1), origin + (0 .. count - 1));
    requires copied: \forall integer i; 0 <= i < count ==> copy[i] == tab[i];
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void any_values(int* tab, int* copy, int count)
{
    triInsertion(tab, count);
    /*@ assert traced_to_copy: \forall integer i; 0 <= i < count ==>
          0 <= origin[i] < count && tab[i] == copy[origin[i]];
    */
    /*@ assert distinct_witnesses: \forall integer i, j;
          0 <= i < j < count ==> origin[i] != origin[j];
    */
    //@ ghost counted_witness(tab, copy, count);
    /*@ assert as_often: \forall integer v;
          occurrences(v, tab, 0, count) == occurrences(v, copy, 0, count);
    */
}

/*@ requires any_stable: count >= 0 && \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void any_stable(int* tab, int count)
{
    triInsertion(tab, count);
    /*@ assert traced_back: \forall integer i; 0 <= i < count ==>
          \let k = origin[i]; 0 <= k < count && tab[i] == \at(tab[k], Pre);
    */
    /*@ assert equal_values_keep_order: \forall integer i, j;
          0 <= i < j < count && tab[i] == tab[j] ==> origin[i] < origin[j];
    */
}

/*@ requires any_costs: count >= 2 && \valid(tab + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void any_costs(int* tab, int count)
{
    //@ ghost bounded_costs(tab, count);
    triInsertion(tab, count);
    //@ assert one_shift_an_inversion: shifts == \at(inversions(tab, count), Pre);
    /*@ assert one_comparison_a_stop:
          comparisons - shifts == \at(stops(tab, count), Pre);
    */
    //@ assert quadratic_shifts: 2 * shifts <= count * (count - 1);
}

// A count of 1 or less: no element moves, and nothing is counted; other,
// any int apart from `tab[0 .. count - 1]` and the witness, keeps its value.
/*@ requires short_count: count <= 1;
    requires \separated(other, tab + (0 .. count - 1));
    requires \separated(other, origin + (0 .. count - 1));
    assigns tab[0 .. count - 1], origin[0 .. count - 1], comparisons, shifts;
*/
void short_count(int* tab, int count, int* other)
{
    triInsertion(tab, count);
    //@ assert short_unchanged: count == 1 ==> tab[0] == \at(tab[0], Pre);
    //@ assert untouched: *other == \at(*other, Pre);
    //@ assert no_comparison: comparisons == 0;
    //@ assert no_shift_made: shifts == 0;
}
