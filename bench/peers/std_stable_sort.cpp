/*
 * Sorts through std::stable_sort, so any temporary buffer it allocates counts towards each call's
 * time.
 */
#include "less.h"

#include <algorithm>

void stdStableSort(int* tab, int count)
{
    std::stable_sort(tab, tab + count, Less());
}
