// Corollaries of triInsertion's contract: each function calls the routine
// on an input of one shape, and asserts what its postconditions, with a
// ghost lemma function's facts about that input, say of the result. WP
// proves them from the contract alone, without the routine's body; the
// build never compiles this file.
#include "lemma_functions.h"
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
