#include <tris/utils.h>

#include "capture.h"
#include "guarded_array.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace
{

struct ListingCase {
    const char* name;
    std::vector<int> tab;
    // May be negative or less than the size of tab, but not greater: GuardedArray aborts on that.
    int count;
    std::string expected;
};

void PrintTo(const ListingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The value at position i of a long listing: one of every length from 1 to
// 10 digits, positive and negative by turns of ten, which differ from one
// position to the next, and the extremes and zero every 1000 positions.
int longValue(int i)
{
    static const int kEdges[] = {INT_MIN, -1, 0, INT_MAX};
    if (i % 1000 < 4)
        return kEdges[i % 1000];
    long long magnitude = 1;
    for (int digit = 0; digit < i % 10; ++digit)
        magnitude *= 10;
    const long long value = magnitude + i % magnitude;
    return static_cast<int>(i / 10 % 2 == 0 ? value : -value);
}

// A listing of count values, long enough that a routine that stops after
// some hundreds or thousands of elements fails it.
ListingCase longCase(const char* name, int count)
{
    ListingCase c{name, {}, count, {}};
    for (int i = 0; i < count; ++i) {
        c.tab.push_back(longValue(i));
        c.expected += std::to_string(c.tab.back()) + " \n";
    }
    return c;
}

const ListingCase kListingCases[] = {
    {"Demonstration", {3, 2, 5, 1, 4}, 5, "3 \n2 \n5 \n1 \n4 \n"},
    {"Empty", {}, 0, ""},
    {"EmptyNegativeCount", {}, -1, ""},
    {"ZeroCount", {1, 2}, 0, ""},
    {"NegativeCount", {1, 2}, -1, ""},
    {"MostNegativeCount", {1, 2}, INT_MIN, ""},
    {"OneAndMinusSeven", {1, -7}, 2, "1 \n-7 \n"},
    {"Zero", {0}, 1, "0 \n"},
    {"Smallest", {INT_MIN}, 1, "-2147483648 \n"},
    {"Largest", {INT_MAX}, 1, "2147483647 \n"},
    {"Prefix", {10, -20, 30, 40}, 2, "10 \n-20 \n"},
    {"Repeats", {-3, -3}, 2, "-3 \n-3 \n"},
    longCase("Hundreds", 257),
    longCase("Thousands", 4099),
    longCase("TensOfThousands", 65537),
};

class AffichertabCase : public testing::TestWithParam<ListingCase>
{
};

// An empty array is passed as the null pointer, which a count of 0 or less
// allows.
TEST_P(AffichertabCase, WritesOneLinePerElement)
{
    const ListingCase& c = GetParam();
    std::vector<int> tab = c.tab;
    const int* const data = tab.empty() ? nullptr : tab.data();
    EXPECT_EQ(captureStdout([&] { affichertab(data, c.count); }), c.expected);
    EXPECT_EQ(tab, c.tab);
}

// The elements sit read-only against a guard page: a read outside
// [0, count) or any write faults.
bool listsWithinGuards(const ListingCase& c, Side side)
{
    GuardedArray guarded(c.tab, c.count, side);
    // Has to come after construction, which writes the values into these same pages.
    guarded.makeReadOnly();
    // The count is passed on as it stands, so -1 reaches affichertab although the guarded copy
    // holds zero elements.
    return captureStdout([&] { affichertab(guarded.data(), c.count); }) ==
           c.expected;
}

TEST_P(AffichertabCase, StaysWithinBounds)
{
    const ListingCase& c = GetParam();
    expectTrueOnEitherSide(
        [&](Side side) { return listsWithinGuards(c, side); });
}

INSTANTIATE_TEST_SUITE_P(Table, AffichertabCase,
                         testing::ValuesIn(kListingCases), CaseName());

} // namespace
