// Shows the passes of straight insertion on the values of its command line,
// or on the demonstration's 3 2 5 1 4 without any: the array as given, then
// the array after each pass p, from 1 to count - 1.
//
//     $ passes 4 -1 3
//     input: 4 -1 3
//     p = 1: -1 4 3
//     p = 2: -1 3 4
//
// A value that is not an int, as "7up", "" or 2147483648, stops it before
// any output, with a message on standard error and the status 2; output
// that cannot be written, with the status 1.
//
// The passes are the library's own: before pass p the first p elements are
// sorted, so triInsertion(tab, p + 1) makes pass p, its earlier passes
// finding each element in its place already.
#include <tris/tris.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{

// Stores into value the int that text spells in decimal, an optional sign
// and digits alone, and says whether there was one; otherwise it says why
// on standard error.
bool readInt(const char* text, int& value)
{
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(text, &end, 10);
    // strtol skips leading white space and stops at the first character
    // that is no digit, which would let " 7" and "7up" pass for 7.
    if (*text == '\0' || std::strchr(" \t\n\v\f\r", *text) != nullptr ||
        *end != '\0') {
        std::fprintf(stderr, "passes: \"%s\" is not a decimal integer\n", text);
        return false;
    }
    if (errno == ERANGE || number < INT_MIN || number > INT_MAX) {
        std::fprintf(stderr,
                     "passes: \"%s\" is outside int's range, %d to %d\n", text,
                     INT_MIN, INT_MAX);
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

void printValues(const std::vector<int>& tab)
{
    for (const int value : tab)
        std::printf(" %d", value);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> tab = {3, 2, 5, 1, 4};
    if (argc > 1) {
        tab.assign(static_cast<std::size_t>(argc - 1), 0);
        for (int i = 1; i < argc; ++i) {
            if (!readInt(argv[i], tab[static_cast<std::size_t>(i - 1)]))
                return 2;
        }
    }

    std::printf("input:");
    printValues(tab);
    const int count = static_cast<int>(tab.size());
    for (int p = 1; p < count; ++p) {
        triInsertion(tab.data(), p + 1);
        std::printf("p = %d:", p);
        printValues(tab);
    }

    // Output that never arrived must not pass for success.
    if (std::fflush(stdout) == EOF || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "passes: write error: %s\n", std::strerror(errno));
        return 1;
    }
    return 0;
}
