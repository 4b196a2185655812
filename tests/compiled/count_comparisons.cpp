// Counts the comparisons of two element values that triInsertion makes when
// compiled, and checks them against the count that the proof derives. The
// routine is built by clang with -fsanitize-coverage=trace-pc-guard,trace-cmp,
// which calls __sanitizer_cov_trace_cmp4(a, b) before each comparison of two
// 4-byte values; this file is built without it. Every element value lies
// half a million or more from any position or count, so a call whose two
// operands are both values of the array is a comparison of two elements.

#include <tris/tris.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <random>
#include <vector>

namespace
{

// The values of the array being sorted, in order, and the comparisons of
// two of them counted so far.
std::vector<int> values;
long long counted;

bool isValue(std::uint32_t operand)
{
    return std::binary_search(values.begin(), values.end(),
                              static_cast<int>(operand));
}

// The value of rank r. Ranks run from 0 to the length of the array, so no
// value comes within half a million of a position.
int ranked(int r)
{
    return 1'000'000 * r - 500'000;
}

struct Shape {
    const char* name;
    // A random shape is drawn this many times at each length.
    int draws;
    std::vector<int> (*make)(int n, std::mt19937& random);
};

// A number drawn from [0, bound).
int draw(std::mt19937& random, int bound)
{
    return static_cast<int>(random() % static_cast<unsigned>(bound));
}

std::vector<int> fromRanks(int n, int (*rank)(int i, int n))
{
    std::vector<int> a;
    for (int i = 0; i < n; ++i)
        a.push_back(ranked(rank(i, n)));
    return a;
}

const Shape kShapes[] = {
    {"ascending", 1,
     [](int n, std::mt19937&) {
         return fromRanks(n, [](int i, int) { return i; });
     }},
    {"descending", 1,
     [](int n, std::mt19937&) {
         return fromRanks(n, [](int i, int m) { return m - i; });
     }},
    {"allEqual", 1,
     [](int n, std::mt19937&) {
         return fromRanks(n, [](int, int) { return 7; });
     }},
    {"organPipe", 1,
     [](int n, std::mt19937&) {
         return fromRanks(n,
                          [](int i, int m) { return std::min(i, m - 1 - i); });
     }},
    {"alternating", 1,
     [](int n, std::mt19937&) {
         return fromRanks(n, [](int i, int) { return i % 2; });
     }},
    {"largestFirst", 1,
     [](int n, std::mt19937&) {
         return fromRanks(n, [](int i, int m) { return i == 0 ? m : i; });
     }},
    {"smallestFirst", 20,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(ranked(i == 0 ? 0 : 1 + draw(random, n)));
         return a;
     }},
    {"randomRepeats", 50,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(ranked(draw(random, n / 3 + 1)));
         return a;
     }},
    {"randomDistinct", 50,
     [](int n, std::mt19937& random) {
         std::vector<int> a = fromRanks(n, [](int i, int) { return i; });
         std::shuffle(a.begin(), a.end(), random);
         return a;
     }},
    {"bounds", 20,
     [](int n, std::mt19937& random) {
         const int bounds[] = {INT_MIN,   INT_MIN + 1, -1'000'000,
                               1'000'000, INT_MAX - 1, INT_MAX};
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(
                 bounds[draw(random, static_cast<int>(std::size(bounds)))]);
         return a;
     }},
};

// What the proof derives: one comparison for each inversion, and one for
// each pass but those whose scan reaches the front, the passes whose value
// is less than every value before it.
long long provenComparisons(const std::vector<int>& a)
{
    if (a.size() < 2)
        return 0;
    long long inversions = 0;
    long long fronts = 0;
    for (std::size_t p = 1; p < a.size(); ++p) {
        std::size_t greater = 0;
        for (std::size_t i = 0; i < p; ++i)
            if (a[i] > a[p])
                ++greater;
        inversions += static_cast<long long>(greater);
        if (greater == p)
            ++fronts;
    }
    return inversions + static_cast<long long>(a.size()) - 1 - fronts;
}

void print(const char* what, const std::vector<int>& a)
{
    std::printf("%s", what);
    for (const int v : a)
        std::printf(" %d", v);
    std::printf("\n");
}

struct Tally {
    int arrays = 0;
    int failures = 0;
};

// Sorts a copy of a, with count as given, and fails unless it comes back
// sorted, or untouched where count is 1 or less, after the expected number
// of comparisons. Only the first few failures are shown.
void check(Tally& tally, const char* shape, const std::vector<int>& a,
           int count, long long comparisons)
{
    std::vector<int> tab = a;
    std::vector<int> expected = a;
    if (count >= 2)
        std::sort(expected.begin(), expected.end());
    values = a;
    std::sort(values.begin(), values.end());
    counted = 0;
    triInsertion(tab.data(), count);
    ++tally.arrays;
    if (counted == comparisons && tab == expected)
        return;
    if (++tally.failures > 10)
        return;
    std::printf("%s, count %d: %lld comparisons, expected %lld%s\n", shape,
                count, counted, comparisons,
                tab == expected ? "" : ", and a wrong result");
    print("  input:", a);
}

} // namespace

// The instrumentation's callbacks. Only the comparisons of two 4-byte values
// count; the others are there for the calls that the instrumented routine
// may make. The last parameter of trace_switch is a pointer to the cases,
// declared void* as GCC declares it where it builds with sanitizers.
extern "C" {
void __sanitizer_cov_trace_cmp4(std::uint32_t a, std::uint32_t b)
{
    if (isValue(a) && isValue(b))
        ++counted;
}
void __sanitizer_cov_trace_pc_guard_init(std::uint32_t*, std::uint32_t*)
{
}
void __sanitizer_cov_trace_pc_guard(std::uint32_t*)
{
}
void __sanitizer_cov_trace_cmp1(std::uint8_t, std::uint8_t)
{
}
void __sanitizer_cov_trace_cmp2(std::uint16_t, std::uint16_t)
{
}
void __sanitizer_cov_trace_cmp8(std::uint64_t, std::uint64_t)
{
}
void __sanitizer_cov_trace_const_cmp1(std::uint8_t, std::uint8_t)
{
}
void __sanitizer_cov_trace_const_cmp2(std::uint16_t, std::uint16_t)
{
}
void __sanitizer_cov_trace_const_cmp4(std::uint32_t, std::uint32_t)
{
}
void __sanitizer_cov_trace_const_cmp8(std::uint64_t, std::uint64_t)
{
}
void __sanitizer_cov_trace_switch(std::uint64_t, void*)
{
}
}

int main()
{
    Tally tally;
    std::mt19937 random(18);
    for (const Shape& shape : kShapes)
        for (int n = 0; n <= 40; ++n)
            for (int d = 0; d < shape.draws; ++d) {
                const std::vector<int> a = shape.make(n, random);
                check(tally, shape.name, a, n, provenComparisons(a));
            }

    // The README's count of the demonstration, and counts of 1 or less,
    // with which no element is even read.
    const std::vector<int> pair = {ranked(2), ranked(1)};
    check(tally, "demonstration",
          {ranked(3), ranked(2), ranked(5), ranked(1), ranked(4)}, 5, 7);
    for (const int count : {1, 0, -1, INT_MIN})
        check(tally, "pair", pair, count, 0);

    std::printf("%d of %d arrays sorted with the expected count of "
                "comparisons\n",
                tally.arrays - tally.failures, tally.arrays);
    return tally.failures == 0 ? 0 : 1;
}
