// libstdc++'s own insertion sort, the one std::sort finishes with. It is an
// implementation detail of that library, so bench/lineup.json marks it as
// libstdc++'s and the build leaves it out with any other library.
#include "less.h"

#include <algorithm>

void libstdcxxInsertion(int* tab, int count)
{
    std::__insertion_sort(tab, tab + count,
                          __gnu_cxx::__ops::__iter_comp_iter(Less()));
}
