#include <tris/tris.h>

#include "guarded_array.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <random>
#include <vector>

// The loop as textbooks write it, examples/textbook_insertion.cpp, which a
// student reads beside triInsertion: it sorts the same cases.
void textbookInsertion(int* tab, int count);

namespace
{

struct SortCase {
    const char* name;
    std::vector<int> input;
    int count;
    // The whole array after the call, positions from count on included.
    std::vector<int> expected;
    void (*sort)(int* tab, int count) = triInsertion;
};

void PrintTo(const SortCase& c, std::ostream* os)
{
    *os << c.name;
}

const SortCase kSortCases[] = {
    {"Demonstration", {3, 2, 5, 1, 4}, 5, {1, 2, 3, 4, 5}},
    {"Empty", {}, 0, {}},
    {"EmptyNegativeCount", {}, -1, {}},
    {"ZeroCount", {2, 1}, 0, {2, 1}},
    {"NegativeCount", {2, 1}, -1, {2, 1}},
    {"MostNegativeCount", {2, 1}, INT_MIN, {2, 1}},
    {"One", {7}, 1, {7}},
    {"OneOfMany", {9, 1, 0}, 1, {9, 1, 0}},
    {"Pair", {2, 1}, 2, {1, 2}},
    {"Prefix", {5, 4, 3, 2, 1, 0}, 3, {3, 4, 5, 2, 1, 0}},
    {"Repeats", {2, 1, 2}, 3, {1, 2, 2}},
    {"AllEqual", {4, 4, 4, 4}, 4, {4, 4, 4, 4}},
    {"Negatives", {-1, 3, -5}, 3, {-5, -1, 3}},
    {"Extremes",
     {INT_MAX, 0, INT_MIN, -1, INT_MAX, INT_MIN, 1},
     7,
     {INT_MIN, INT_MIN, -1, 0, 1, INT_MAX, INT_MAX}},
    {"Ascending", {1, 2, 3, 4, 5, 6}, 6, {1, 2, 3, 4, 5, 6}},
    {"Descending", {6, 5, 4, 3, 2, 1}, 6, {1, 2, 3, 4, 5, 6}},
    {"NewMinimumLast", {2, 3, 4, 5, 6, 1}, 6, {1, 2, 3, 4, 5, 6}},
    {"NewMaximumFirst", {9, 1, 2, 3, 4, 5}, 6, {1, 2, 3, 4, 5, 9}},
};

class TriInsertionCase : public testing::TestWithParam<SortCase>
{
};

// An empty input is passed as the null pointer, which a count of 0 or less
// allows: a read or write through it would crash the test, and in the
// sanitizers' builds so would arithmetic on it.
TEST_P(TriInsertionCase, SortsInPlace)
{
    const SortCase& c = GetParam();
    std::vector<int> tab = c.input;
    c.sort(tab.empty() ? nullptr : tab.data(), c.count);
    EXPECT_EQ(tab, c.expected);
}

// Only the first count elements are placed between the guard pages, so that
// any access outside [0, count) faults.
bool sortsWithinGuards(const SortCase& c, Side side)
{
    const std::ptrdiff_t n = std::max(c.count, 0);
    const std::vector<int> expected(c.expected.begin(), c.expected.begin() + n);
    GuardedArray guarded(c.input, c.count, side);
    c.sort(guarded.data(), c.count);
    return guarded.values() == expected;
}

TEST_P(TriInsertionCase, StaysWithinBounds)
{
    const SortCase& c = GetParam();
    expectTrueOnEitherSide(
        [&](Side side) { return sortsWithinGuards(c, side); });
}

INSTANTIATE_TEST_SUITE_P(Table, TriInsertionCase, testing::ValuesIn(kSortCases),
                         CaseName());

std::vector<SortCase> textbookCases()
{
    std::vector<SortCase> cases(std::begin(kSortCases), std::end(kSortCases));
    for (SortCase& c : cases)
        c.sort = textbookInsertion;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Textbook, TriInsertionCase,
                         testing::ValuesIn(textbookCases()), CaseName());

// Every array of up to seven elements, up to the order of its values: each
// sequence over {0, ..., n - 1} stands for all arrays whose values compare
// the same way.
TEST(TriInsertion, MatchesStdSortOnEverySmallArray)
{
    for (int n = 0; n <= 7; ++n) {
        std::vector<int> digits(static_cast<std::size_t>(n), 0);
        for (;;) {
            std::vector<int> tab = digits;
            std::vector<int> expected = digits;
            std::sort(expected.begin(), expected.end());
            triInsertion(tab.data(), n);
            ASSERT_EQ(tab, expected) << "n = " << n;

            auto digit = digits.begin();
            while (digit != digits.end() && ++*digit == n)
                *digit++ = 0;
            if (digit == digits.end())
                break;
        }
    }
}

// INT_MIN and INT_MAX a quarter of the time each, since a comparison that
// overflows or a sentinel goes wrong at the ends of the range, and a value
// well inside it otherwise.
int endOrInside(std::mt19937& rng)
{
    std::uniform_int_distribution<int> quarter(0, 3);
    std::uniform_int_distribution<int> fullRange(INT_MIN, INT_MAX);
    switch (quarter(rng)) {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    default:
        return fullRange(rng) / 1024;
    }
}

// Random arrays of random length, with a tail that must come back as it was.
TEST(TriInsertion, MatchesStdSortOnRandomArrays)
{
    std::mt19937 rng(20261221);
    std::uniform_int_distribution<int> fullRange(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> fewDistinct(0, 3);
    std::uniform_int_distribution<int> length(0, 300);
    const std::vector<int> tail = {INT_MIN, -1, 0, INT_MAX};

    for (int round = 0; round < 3000; ++round) {
        const int n = length(rng);
        std::vector<int> tab;
        for (int i = 0; i < n; ++i) {
            switch (round % 3) {
            case 0:
                tab.push_back(fullRange(rng));
                break;
            case 1:
                tab.push_back(fewDistinct(rng));
                break;
            default:
                tab.push_back(endOrInside(rng));
            }
        }
        std::vector<int> expected = tab;
        std::sort(expected.begin(), expected.end());
        expected.insert(expected.end(), tail.begin(), tail.end());
        tab.insert(tab.end(), tail.begin(), tail.end());

        triInsertion(tab.data(), n);
        ASSERT_EQ(tab, expected) << "round " << round << ", n = " << n;
    }
}

} // namespace
