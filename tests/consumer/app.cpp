#include <tris/tris.h>
#include <tris/utils.h>

int main()
{
    int tab[] = {2147483647, -7, 0, 42, -7};
    triInsertion(tab, 5);
    affichertab(tab, 5);
    return 0;
}
