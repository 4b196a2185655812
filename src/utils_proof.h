// The contract of affichertab, which Frama-C's WP plugin proves in
// utils.cpp. It holds nothing but annotations and a declaration, so a C++
// compiler sees only comments.
#ifndef TRIS_UTILS_PROOF_H
#define TRIS_UTILS_PROOF_H

#include <tris/utils.h>

// The contract names stdout, which the C header declares for both readings.
#include <stdio.h> // NOLINT(modernize-deprecated-headers)

/*@ requires count >= 1 ==> \valid_read(tab + (0 .. count - 1));
    terminates \true;
    assigns *stdout;
*/
// The public header declares it too; this declaration carries the contract.
// NOLINTNEXTLINE(readability-redundant-declaration)
void affichertab(const int* tab, int count);

#endif
