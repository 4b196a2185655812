// libstdc++'s own insertion sort, the one std::sort finishes with. It is an
// implementation detail of that library, so it exists only there.
#include "less.h"

#include <algorithm>

#if defined(__GLIBCXX__)
void libstdcxxInsertion(int* tab, int count)
{
    std::__insertion_sort(tab, tab + count,
                          __gnu_cxx::__ops::__iter_comp_iter(Less()));
}
#endif
