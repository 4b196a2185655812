// `affichertab`'s contract is in proof/utils_contract.h, which tools/prove
// has the preprocessor include before this file.
#include <tris/utils.h>

// The C header, which C++ keeps, so that Frama-C, reading this file as C,
// sees the same `printf` as the compiler.
#include <stdio.h> // NOLINT(modernize-deprecated-headers)

void affichertab(const int* tab, int count)
{
    /*@ loop invariant print_bounds: 0 <= p && (count >= 0 ==> p <= count);
        loop assigns p, *stdout;
        loop variant count - p;
    */
    for (int p = 0; p < count; ++p)
        printf("%d \n", tab[p]);
}
