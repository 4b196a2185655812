// The benchmark's reading of where a function's code starts, which its
// check of each placed copy relies on.

#include "code_address.h"

#include <gtest/gtest.h>

namespace
{

// Its code starts at a multiple of 64 bytes on every target. Built as Thumb
// code, as Debian's armhf compiler builds by default, a pointer to it is one
// byte past that.
__attribute__((aligned(64), noinline)) void alignedFunction(int* tab, int count)
{
    if (count > 0)
        tab[0] = 0;
}

} // namespace

TEST(BenchCodeAddress, IsWhereTheCodeStarts)
{
    EXPECT_EQ(codeAddress(alignedFunction) % 64, 0U);
}
