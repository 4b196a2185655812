/*
 * The cost floor of the demonstration as a whole process: the same 31
 * bytes in a single write(2), from a dynamically linked C program.
 * demo_vs_floor.sh builds it with demo.inc, those bytes written out from
 * tests/data/demo.out as an initializer list.
 */
#include <unistd.h>

int main(void)
{
    static const char text[] = {
#include "demo.inc"
    };

    return write(STDOUT_FILENO, text, sizeof text) == sizeof text ? 0 : 1;
}
