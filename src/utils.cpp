// `affichertab`'s contract is in proof/utils_contract.h, which tools/prove
// has the preprocessor include before this file.
#include <tris/utils.h>

// The C header, which C++ keeps, so that Frama-C, reading this file as C,
// sees the same `printf` as the compiler.
#include <stdio.h> // NOLINT(modernize-deprecated-headers)

void affichertab(const int* tab, int count)
{
    //@ ghost lines = 0;
    /*@ loop invariant print_bounds: 0 <= p && (count >= 0 ==> p <= count);
        loop invariant lines_so_far: lines == p && p <= \max(count, 0);
        loop invariant listed_so_far:
          \forall integer i; 0 <= i < p ==> listed[i] == tab[i];
        loop assigns p, *stdout, lines, listed[0 .. count - 1];
        loop variant count - p;
    */
    for (int p = 0; p < count; ++p) {
        printf("%d \n", tab[p]);
        //@ ghost listed[lines] = tab[p];
        //@ ghost ++lines;
    }
}
