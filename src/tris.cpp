#include <tris/tris.h>

void triInsertion(int* tab, int count)
{
    // With fewer than two elements there is nothing to sort, and the array
    // is not even read.
    if (count < 2)
        return;

    // The left neighbour of the element being inserted is always the
    // largest value of the sorted part, so it is kept in a register. A pass
    // that moves nothing then compares with the register instead of loading
    // back the value that the previous pass has only just stored there,
    // which would make every pass wait on the one before it.
    int largest = tab[0];
    for (int p = 1; p < count; ++p) {
        const int held = tab[p];
        if (largest <= held) {
            tab[p] = held;
            largest = held;
            continue;
        }

        tab[p] = largest;
        int q = p - 2;
        // Testing q first keeps the scan from reading tab[-1].
        while (q >= 0 && tab[q] > held) {
            tab[q + 1] = tab[q];
            --q;
        }
        tab[q + 1] = held;
    }
}
