#include <tris/utils.h>

#include <cstdio>

void affichertab(const int* tab, int count)
{
    for (int p = 0; p < count; ++p)
        std::printf("%d \n", tab[p]);
}
