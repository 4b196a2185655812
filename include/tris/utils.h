#ifndef TRIS_UTILS_H
#define TRIS_UTILS_H

// The header is C11 as well as C++, and the routine has C linkage, so that
// C programs and foreign-function interfaces call it by its plain name.
#ifdef __cplusplus
extern "C" {
#endif

// Writes tab[0, count) to standard output through printf, one "%d \n" line
// per element in array order, reading no other position. With a count of 0
// or less it reads nothing and writes nothing, and tab may then be any
// pointer, null included; otherwise tab must point to at least count
// elements.
void affichertab(const int* tab, int count);

#ifdef __cplusplus
}
#endif

#endif
