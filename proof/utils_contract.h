// `affichertab`'s contract, which Frama-C's WP plugin proves of
// src/utils.cpp; the proof reads it before that file.
#ifndef TRIS_PROOF_UTILS_CONTRACT_H
#define TRIS_PROOF_UTILS_CONTRACT_H

#include <tris/utils.h>

// The contract names `stdout`, which the C library declares here.
#include <stdio.h>
// The trace is as long as any count.
#include <limits.h>

// What affichertab writes, as a ghost trace beside each printf: listed[i]
// is the value of the i-th line that it has written, and lines the number
// of lines. Each line is printf("%d \n", v) for its value v, which
// tools/prove's check of the code ties to the trace.
//@ ghost int listed[INT_MAX];
//@ ghost int lines;

/*@ requires count >= 1 ==> \valid_read(tab + (0 .. count - 1));
    terminates \true;
    assigns *stdout, lines, listed[0 .. count - 1];
    ensures line_count: lines == \max(count, 0);
    ensures listed_in_order:
      \forall integer i; 0 <= i < count ==> listed[i] == tab[i];
*/
// The public header declares it too; this declaration carries the contract.
void affichertab(const int* tab, int count);

#endif
