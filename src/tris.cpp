#include <tris/tris.h>

void triInsertion(int* tab, int count)
{
    for (int p = 1; p < count; ++p) {
        const int held = tab[p];
        int q = p - 1;
        // Testing q first keeps the scan from reading tab[-1].
        while (q >= 0 && tab[q] > held) {
            tab[q + 1] = tab[q];
            --q;
        }
        tab[q + 1] = held;
    }
}
