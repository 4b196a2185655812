/*
 * Prints an array before and after sorting it in place, and returns 1 if stdout reports an error.
 */
#include <tris/tris.h>
#include <tris/utils.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

int main()
{
    int tab[] = {3, 2, 5, 1, 4};

    affichertab(tab, 5);
    // Each value already ends its own line, so this leaves a blank line between the listings.
    std::putchar('\n');
    triInsertion(tab, 5);
    affichertab(tab, 5);

    // Output that never arrived must not pass for success.
    if (std::fflush(stdout) == EOF || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "tri-insertion: write error: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}
