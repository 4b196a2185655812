/*
 * Sorts five integers in place, then prints them in ascending order.
 */
#include <tris/tris.h>
#include <tris/utils.h>

int main(void)
{
    int scores[] = {42, -7, 0, 2147483647, -7};
    triInsertion(scores, 5);
    affichertab(scores, 5); // -7, -7, 0, 42, 2147483647, one a line
}
