/*
 * The cost floor of the demonstration as a whole process: the same 31
 * bytes in a single write(2), from a dynamically linked C program.
 */
#include <unistd.h>

int main(void)
{
    static const char text[] = "3 \n2 \n5 \n1 \n4 \n\n1 \n2 \n3 \n4 \n5 \n";

    return write(STDOUT_FILENO, text, sizeof text - 1) == sizeof text - 1 ? 0
                                                                          : 1;
}
