#ifndef TRIS_TRIS_H
#define TRIS_TRIS_H

// Sorts tab[0, count) in place into non-decreasing order by straight
// insertion, stably, touching no other position; a count of 1 or less does
// nothing, and otherwise tab must point to at least count elements.
void triInsertion(int* tab, int count);

#endif
