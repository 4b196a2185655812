// `affichertab`'s contract, which Frama-C's WP plugin proves of
// src/utils.cpp; the proof reads it before that file.
#ifndef TRIS_PROOF_UTILS_CONTRACT_H
#define TRIS_PROOF_UTILS_CONTRACT_H

#include <tris/utils.h>

// The contract names `stdout`, which the C library declares here.
#include <stdio.h>

/*@ requires count >= 1 ==> \valid_read(tab + (0 .. count - 1));
    terminates \true;
    assigns *stdout;
*/
// The public header declares it too; this declaration carries the contract.
void affichertab(const int* tab, int count);

#endif
