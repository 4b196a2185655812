/*
 * Sorts tab[0, count) in place through std::sort; count must not be negative.
 */
#include "less.h"

#include <algorithm>

void stdSort(int* tab, int count)
{
    std::sort(tab, tab + count, Less());
}
