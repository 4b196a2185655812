#include <tris/utils.h>

// The C header, which C++ keeps, so that Frama-C, reading this file as C,
// sees the same printf as the compiler.
#include <stdio.h> // NOLINT(modernize-deprecated-headers)

/*@ requires count >= 1 ==> \valid_read(tab + (0 .. count - 1));
    terminates \true;
    assigns *stdout;
*/
void affichertab(const int* tab, int count)
{
    /*@ loop invariant 0 <= p && (count >= 0 ==> p <= count);
        loop assigns p, *stdout;
        loop variant count - p;
    */
    for (int p = 0; p < count; ++p)
        printf("%d \n", tab[p]);
}
