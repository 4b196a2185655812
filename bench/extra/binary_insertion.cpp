// A sort from outside the project, as TRIS_BENCH_EXTRA_SORTS adds one: the
// report tests/data/filtered_report.json was made with this file
// added to the benchmark. It finds each element's place by binary search,
// after every equal element, so that it stays stable.
#include <algorithm>

void binaryInsertion(int* tab, int count)
{
    for (int i = 1; i < count; ++i) {
        const int held = tab[i];
        int* const place = std::upper_bound(tab, tab + i, held);
        std::move_backward(place, tab + i, tab + i + 1);
        *place = held;
    }
}
