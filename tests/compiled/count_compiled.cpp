// Counts what triInsertion does when compiled, and checks it against what
// the proof derives, on arrays of many shapes and lengths: with the argument
// "comparisons", the comparisons of two element values; with "shifts", the
// shifts, the stores of one element into the next place right. The routine
// is built by clang with -fsanitize-coverage=trace-pc-guard,trace-cmp,
// trace-stores, which calls __sanitizer_cov_trace_cmp4(a, b) before each
// comparison of two 4-byte values and __sanitizer_cov_store4(p) before each
// 4-byte store to p; this file is built without it.
//
// Every element value lies half a million or more from any position or
// count, so a comparison whose two operands are both values of the array is
// a comparison of two elements.
//
// A store hook is given the address but not the value, so each store into
// the array is read back at the next store hook, or on return, once it has
// been made. A store after which the array holds the input's values again,
// each as often, is a pass's write-back of the value that it took out; any
// other store is a shift if it copies the element on its left, and a fault
// if it does not. The routine shifts only values greater than the one it
// took out, so none of its shifts is taken for a write-back; a faulty routine
// that shifts an equal value has that shift counted as a write-back, and
// fails on the count of write-backs. The array lies between guard elements,
// and a store into them, a store of another width into the array, or a
// change of the array that no hook announced, is a fault too; stores
// elsewhere, such as those of the local variables at -O0, are left alone.

#include <tris/tris.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace
{

// The values of the array being sorted, in order, and the comparisons of
// two of them counted so far.
std::vector<int> values;
long long comparisons;

bool isValue(std::uint32_t operand)
{
    return std::binary_search(values.begin(), values.end(),
                              static_cast<int>(operand));
}

// The array being sorted, in a buffer with kGuard elements on either side,
// and what the stores seen so far have made of the buffer.
constexpr std::ptrdiff_t kGuard = 4;

struct Stores {
    std::vector<int> buffer;
    std::ptrdiff_t count = 0;
    std::vector<int> seen;
    // For each value, how many more times the array holds it than the
    // input did, and the number of values for which that is not 0.
    std::map<int, int> surplus;
    int unbalanced = 0;
    // The position in the buffer of the store announced last, not yet read.
    std::ptrdiff_t pending = -1;
    long long shifts = 0;
    long long writeBacks = 0;
    long long faults = 0;
    bool unannounced = false;

    int* tab()
    {
        return buffer.data() + kGuard;
    }

    // The position in the buffer of [address, address + size), or -1
    // where it lies wholly outside the buffer.
    std::ptrdiff_t find(const void* address, std::size_t size) const
    {
        const auto first = reinterpret_cast<std::uintptr_t>(address);
        const auto begin = reinterpret_cast<std::uintptr_t>(buffer.data());
        const auto end = begin + buffer.size() * sizeof(int);
        if (first + size <= begin || first >= end)
            return -1;
        if (first < begin)
            return 0;
        return static_cast<std::ptrdiff_t>((first - begin) / sizeof(int));
    }

    void tally(int value, int change)
    {
        int& s = surplus[value];
        unbalanced += s == 0 ? 1 : 0;
        s += change;
        unbalanced -= s == 0 ? 1 : 0;
    }

    // Tells what the store into buffer[i] was, once it has been made.
    void classify(std::ptrdiff_t i)
    {
        const auto at = static_cast<std::size_t>(i);
        const int before = seen[at];
        seen[at] = buffer[at];
        if (i < kGuard || i >= kGuard + count) {
            ++faults;
            return;
        }
        tally(before, -1);
        tally(seen[at], 1);
        if (unbalanced == 0)
            ++writeBacks;
        else if (i > kGuard && seen[at] == seen[at - 1])
            ++shifts;
        else
            ++faults;
    }

    // Reads back the store announced last, which has been made by the time
    // the next hook is called, and notes any other change of the buffer.
    void settle()
    {
        if (pending >= 0)
            classify(std::exchange(pending, -1));
        unannounced = unannounced || seen != buffer;
    }
};

Stores stores;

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

// What the sort of the first count values of a does: what the proof
// derives, one shift for each inversion, and one comparison for each
// inversion and for each pass but those whose scan reaches the front, the
// passes whose value is less than every value before it; and the passes
// that move nothing, those whose value no value before it exceeds.
struct Counts {
    long long comparisons = 0;
    long long shifts = 0;
    long long passes = 0;
    long long unmoved = 0;
};

Counts proven(const std::vector<int>& a, int count)
{
    Counts c;
    const auto n = static_cast<std::size_t>(std::max(count, 0));
    for (std::size_t p = 1; p < n; ++p) {
        std::size_t greater = 0;
        for (std::size_t i = 0; i < p; ++i)
            if (a[i] > a[p])
                ++greater;
        c.shifts += static_cast<long long>(greater);
        c.comparisons += static_cast<long long>(greater) + (greater < p);
        ++c.passes;
        c.unmoved += greater == 0;
    }
    return c;
}

void print(const char* what, const std::vector<int>& a)
{
    std::printf("%s", what);
    for (const int v : a)
        std::printf(" %d", v);
    std::printf("\n");
}

// What is checked: the comparisons, or the shifts and write-backs, the
// latter in every pass or, where the compiler drops the store of a value
// just read from the same place, only in the passes that move an element.
struct Check {
    bool shifts;
    bool unmovedWriteBack;
};

struct Tally {
    int arrays = 0;
    int failures = 0;
    long long comparisons = 0;
    long long shifts = 0;
    long long writeBacks = 0;
};

// Sorts a copy of a between guard elements, with count as given, counting
// what the routine does, and returns the array that it leaves.
std::vector<int> sortCounted(const std::vector<int>& a, int count)
{
    values = a;
    std::sort(values.begin(), values.end());
    comparisons = 0;
    stores = Stores{};
    stores.buffer.assign(a.size() + 2 * kGuard, 0);
    std::copy(a.begin(), a.end(), stores.tab());
    stores.count = std::max(count, 0);
    stores.seen = stores.buffer;
    triInsertion(stores.tab(), count);
    stores.settle();
    return {stores.tab(), stores.tab() + a.size()};
}

// Sorts a copy of a, with count as given, and fails unless it comes back
// sorted, or untouched where count is 1 or less, with the expected count.
// Only the first few failures are shown.
void check(const Check& what, Tally& tally, const char* shape,
           const std::vector<int>& a, int count, const Counts& expected)
{
    std::vector<int> sorted = a;
    if (count >= 2)
        std::sort(sorted.begin(), sorted.end());
    const bool right = sortCounted(a, count) == sorted;
    const bool unannounced = stores.unannounced;
    const long long writeBacks =
        expected.passes - (what.unmovedWriteBack ? 0 : expected.unmoved);

    ++tally.arrays;
    tally.comparisons += comparisons;
    tally.shifts += stores.shifts;
    tally.writeBacks += stores.writeBacks;
    const bool counted = what.shifts ? stores.shifts == expected.shifts &&
                                           stores.writeBacks == writeBacks &&
                                           stores.faults == 0 && !unannounced
                                     : comparisons == expected.comparisons;
    if (counted && right)
        return;
    if (++tally.failures > 10)
        return;
    if (what.shifts)
        std::printf("%s, count %d: %lld shifts and %lld write-backs, "
                    "expected %lld and %lld; %lld other stores%s%s\n",
                    shape, count, stores.shifts, stores.writeBacks,
                    expected.shifts, writeBacks, stores.faults,
                    unannounced ? ", a change that no hook announced" : "",
                    right ? "" : ", and a wrong result");
    else
        std::printf("%s, count %d: %lld comparisons, expected %lld%s\n", shape,
                    count, comparisons, expected.comparisons,
                    right ? "" : ", and a wrong result");
    print("  input:", a);
}

} // namespace

// The instrumentation's callbacks. Only the comparisons of two 4-byte values
// and the stores count; the others are there for the calls that the
// instrumented routine may make. Each store hook reads back the store
// announced before it, and a store of another width than an element's into
// the buffer is a fault. The last parameter of trace_switch is a pointer to
// the cases, declared void* as GCC declares it where it builds with
// sanitizers; that of store16 points to a 16-byte integer, which standard
// C++ has no name for.
extern "C" {
void __sanitizer_cov_trace_cmp4(std::uint32_t a, std::uint32_t b)
{
    if (isValue(a) && isValue(b))
        ++comparisons;
}
void __sanitizer_cov_store4(std::uint32_t* address)
{
    stores.settle();
    stores.pending = stores.find(address, 4);
}
void __sanitizer_cov_store1(std::uint8_t* address)
{
    stores.settle();
    stores.faults += stores.find(address, 1) >= 0;
}
void __sanitizer_cov_store2(std::uint16_t* address)
{
    stores.settle();
    stores.faults += stores.find(address, 2) >= 0;
}
void __sanitizer_cov_store8(std::uint64_t* address)
{
    stores.settle();
    stores.faults += stores.find(address, 8) >= 0;
}
void __sanitizer_cov_store16(void* address)
{
    stores.settle();
    stores.faults += stores.find(address, 16) >= 0;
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

// count-compiled comparisons
// count-compiled shifts every|moving
//     every: the code stores the held value back in every pass;
//     moving: only in the passes that move an element.
int main(int argc, char** argv)
{
    Check what{};
    if (argc == 2 && std::strcmp(argv[1], "comparisons") == 0) {
        what.shifts = false;
    } else if (argc == 3 && std::strcmp(argv[1], "shifts") == 0 &&
               (std::strcmp(argv[2], "every") == 0 ||
                std::strcmp(argv[2], "moving") == 0)) {
        what.shifts = true;
        what.unmovedWriteBack = std::strcmp(argv[2], "every") == 0;
    } else {
        std::fprintf(stderr, "usage: %s comparisons | shifts every|moving\n",
                     argv[0]);
        return 2;
    }

    Tally tally;
    std::mt19937 random(18);
    for (const Shape& shape : kShapes)
        for (int n = 0; n <= 40; ++n)
            for (int d = 0; d < shape.draws; ++d) {
                const std::vector<int> a = shape.make(n, random);
                check(what, tally, shape.name, a, n, proven(a, n));
            }

    // The README's counts of the demonstration, 7 comparisons and 5 shifts
    // in four passes, of which the second moves nothing; and counts of 1 or
    // less, with which no element is even read.
    const std::vector<int> pair = {ranked(2), ranked(1)};
    check(what, tally, "demonstration",
          {ranked(3), ranked(2), ranked(5), ranked(1), ranked(4)}, 5,
          {7, 5, 4, 1});
    for (const int count : {1, 0, -1, INT_MIN})
        check(what, tally, "pair", pair, count, {});

    const int passed = tally.arrays - tally.failures;
    if (what.shifts)
        std::printf("%d of %d arrays sorted with a shift for each inversion "
                    "and a write-back in %s pass: %lld shifts and %lld "
                    "write-backs in all\n",
                    passed, tally.arrays,
                    what.unmovedWriteBack ? "every" : "each moving",
                    tally.shifts, tally.writeBacks);
    else
        std::printf("%d of %d arrays sorted with the expected count of "
                    "comparisons: %lld in all\n",
                    passed, tally.arrays, tally.comparisons);
    return tally.failures == 0 ? 0 : 1;
}
