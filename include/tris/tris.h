#ifndef TRIS_TRIS_H
#define TRIS_TRIS_H

// The header is C11 as well as C++, and the routine has C linkage, so that
// C programs and foreign-function interfaces call it by its plain name.
#ifdef __cplusplus
extern "C" {
#endif

// Sorts tab[0, count) in place into non-decreasing order by straight
// insertion, stably, touching no other position. With a count of 1 or less
// it reads nothing and writes nothing, and tab may then be any pointer, null
// included; otherwise tab must point to at least count elements.
void triInsertion(int* tab, int count);

#ifdef __cplusplus
}
#endif

#endif
