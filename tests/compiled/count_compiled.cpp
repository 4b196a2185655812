// Counts what triInsertion does when compiled, and checks it against what
// the proof derives, on arrays of many shapes and lengths: with the argument
// "comparisons", the comparisons of two element values; with "shifts", the
// shifts, the stores of one element into the next place right, and the
// write-backs of the value that a pass takes out. This file is built
// without instrumentation.
//
// The comparisons are read from code built with -fsanitize-coverage=
// trace-cmp, which calls __sanitizer_cov_trace_cmp<n>(a, b), or const_cmp<n>
// where one operand is a constant, before each comparison of two n-byte
// values. The stores are read in one of two ways. "shifts hooks" reads code
// built by clang with trace-stores too, which calls __sanitizer_cov_store<n>
// with the address before each n-byte store; each store into the array is
// read back at the next hook, or on return, once it has been made.
// "shifts steps" reads code as the compiler ships it, with no hook: the
// array lies in pages that are read-only while the routine runs, so that
// each store into them faults; the handler makes the pages writable for
// that one instruction, which the processor's trap flag steps through, and
// reads the store back when the step traps. Only x86 processors let a
// program step itself so.
//
// Each array is an order of ranks, sorted twice (once when stepping,
// which needs no far values to tell stores apart): with values spread far
// apart, 2^20 and more from any position or count, whose low 15 bits are
// all 0x25A5, so that a comparison whose two operands are both values (of
// any width) is a comparison of two elements, and one with a single value
// is a comparison of an element with something else, a fault; and with
// values of the same order drawn from a dense domain, small values around 0
// and the bounds of int, where the routine must do the very same things,
// at the same places in its code, since it may look only at the order of
// the values. A routine that tests a value for anything but its order, a
// remainder say, does something else on some of these arrays.
//
// A store that changes the array so that it holds the input's values again,
// each as often, is a pass's write-back of the value that it took out; any
// other store that changes the array is a shift if it copies the element on
// its left, and a fault if it does not. A store of the value already there
// is a shift within a pass that has moved something, and otherwise the
// write-back of a pass that moves nothing, which the routine may make or
// leave out: it is that only at the place of such a pass, once, when the
// passes before it are done and none after it has begun; any other is a
// fault, so a pass that writes back twice fails. The routine shifts only
// values greater than the one it took out, so none of its shifts is taken
// for a write-back; a faulty routine that shifts an equal value has that
// shift counted as a write-back, and fails on the count of write-backs. The
// array lies between guard elements, and a store into them, a store of
// another width into the array, or a change of the array that no store
// announced, is a fault too; stores elsewhere, such as those of the local
// variables at -O0, are left alone.

#include <tris/tris.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <csignal>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>
#define TRIS_CAN_STEP 1
#else
#define TRIS_CAN_STEP 0
#endif

namespace
{

// The array being sorted lies in pages of its own, with kGuard elements
// on either side: region, which holds the longest, of which the pages that
// the array being sorted spans are watched.
constexpr std::ptrdiff_t kGuard = 4;
constexpr int kLongest = 65'537;
int* region;
std::size_t regionSize;
std::size_t pageSize;
std::size_t watched;

// The bytes of the whole pages that hold n ints.
std::size_t pages(std::size_t n)
{
    return (n * sizeof(int) + pageSize - 1) / pageSize * pageSize;
}

// Counts at positions 0 .. n - 1, each changed and each prefix summed in a
// time that grows with the logarithm of n, so that a long array's checks
// cost no more than its stores.
class PrefixSums
{
  public:
    PrefixSums() = default;
    explicit PrefixSums(std::size_t n) : tree_(n + 1)
    {
    }
    void add(std::size_t i, long long change)
    {
        for (++i; i < tree_.size(); i += i & (0 - i))
            tree_[i] += change;
    }
    // The sum of the counts at positions 0 .. i - 1.
    long long before(std::size_t i) const
    {
        long long sum = 0;
        for (; i > 0; i -= i & (0 - i))
            sum += tree_[i];
        return sum;
    }

  private:
    std::vector<long long> tree_;
};

// What the hooks see of the call being counted: the places in the code of
// every comparison and of every store into the array, in order, which the
// same order of values must repeat; and the comparisons of two elements, or
// of one element with something else, in the code read with far values.
struct Comparisons {
    std::vector<int> values;
    bool far = false;
    long long elements = 0;
    long long others = 0;
    std::vector<const void*> places;
};
Comparisons compared;

// Whether an n-byte operand is a value of the array, as far values are
// told apart: an int as it is, or widened, or its low 16 or 8 bits.
bool isValue(std::uint64_t operand, int bytes)
{
    const auto& v = compared.values;
    switch (bytes) {
    case 1:
        return operand == 0xA5;
    case 2:
        return (operand & 0x7FFF) == 0x25A5;
    case 4:
        return std::binary_search(v.begin(), v.end(),
                                  static_cast<int>(operand));
    default:
        const auto wide = static_cast<std::int64_t>(operand);
        return (wide >= INT_MIN && wide <= INT_MAX &&
                std::binary_search(v.begin(), v.end(),
                                   static_cast<int>(wide))) ||
               (operand <= UINT32_MAX &&
                std::binary_search(v.begin(), v.end(),
                                   static_cast<int>(operand)));
    }
}

void comparison(std::uint64_t a, std::uint64_t b, int bytes, const void* place)
{
    compared.places.push_back(place);
    if (!compared.far)
        return;
    const int operands = isValue(a, bytes) + isValue(b, bytes);
    compared.elements += operands == 2;
    compared.others += operands == 1;
}

// The stores seen so far, and what they have made of the buffer.
struct Stores {
    bool counting = false;
    std::size_t size = 0;
    std::ptrdiff_t count = 0;
    std::vector<int> input;
    std::vector<int> seen;
    // For each value, how many more times the array holds it than the
    // input did, and the number of values for which that is not 0.
    std::unordered_map<int, int> surplus;
    int unbalanced = 0;
    // The passes that move nothing, and those whose write-back was seen.
    std::vector<bool> unmoved;
    std::vector<bool> writtenBack;
    // The positions of the array that hold another value than on entry,
    // and those whose value is greater than the next one's.
    std::vector<bool> changed;
    std::vector<bool> descent;
    PrefixSums changes;
    PrefixSums descents;
    // The stores read back, and how many of them go between two looks at
    // the whole buffer for a change that no store announced.
    std::size_t settled = 0;
    std::size_t lookEvery = 1;
    // The position in the buffer of the store announced last, not yet read,
    // or kNone, or kOutside for one into the region but outside the
    // buffer.
    static constexpr std::ptrdiff_t kNone = -1;
    static constexpr std::ptrdiff_t kOutside = -2;
    std::ptrdiff_t pending = kNone;
    std::vector<std::ptrdiff_t> places;
    long long shifts = 0;
    long long writeBacks = 0;
    long long unmovedWriteBacks = 0;
    long long faults = 0;
    bool unannounced = false;

    static int* buffer()
    {
        return region;
    }
    static int* tab()
    {
        return region + kGuard;
    }

    // The position in the buffer of [address, address + size), or -1
    // where it lies wholly outside the buffer.
    std::ptrdiff_t find(const void* address, std::size_t bytes) const
    {
        const auto first = reinterpret_cast<std::uintptr_t>(address);
        const auto begin = reinterpret_cast<std::uintptr_t>(buffer());
        const auto end = begin + size * sizeof(int);
        if (first + bytes <= begin || first >= end)
            return kNone;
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

    // Sets up what the array's positions hold, from the input.
    void start()
    {
        const auto n = static_cast<std::size_t>(count);
        changed.assign(n, false);
        descent.assign(n, false);
        changes = PrefixSums(n);
        descents = PrefixSums(n);
        for (std::size_t i = 0; i + 1 < n; ++i)
            mark(descent, descents, i, input[i] > input[i + 1]);
        lookEvery = std::max<std::size_t>(1, size / 16);
    }

    static void mark(std::vector<bool>& marks, PrefixSums& sums, std::size_t i,
                     bool on)
    {
        if (marks[i] != on)
            sums.add(i, on ? 1 : -1);
        marks[i] = on;
    }

    // Notes the value that the store has left at position j of the array.
    void update(std::size_t j)
    {
        const auto n = static_cast<std::size_t>(count);
        const int* a = &seen[static_cast<std::size_t>(kGuard)];
        mark(changed, changes, j, a[j] != input[j]);
        if (j > 0)
            mark(descent, descents, j - 1, a[j - 1] > a[j]);
        if (j + 1 < n)
            mark(descent, descents, j, a[j] > a[j + 1]);
    }

    // Whether the passes before pass j are done and none after it has
    // begun: the array holds the first j + 1 values sorted, then the rest
    // as they were. Called where it holds the input's values, each as
    // often, it need only find the first j + 1 in order and the rest
    // unchanged.
    bool between(std::ptrdiff_t j) const
    {
        const auto next = static_cast<std::size_t>(j + 1);
        return descents.before(next - 1) == 0 &&
               changes.before(static_cast<std::size_t>(count)) ==
                   changes.before(next);
    }

    // Tells what the store into buffer[i] was, once it has been made.
    void classify(std::ptrdiff_t i)
    {
        places.push_back(i);
        if (i < kGuard || i >= kGuard + count) {
            ++faults;
            return;
        }
        const auto at = static_cast<std::size_t>(i);
        const std::ptrdiff_t j = i - kGuard;
        const int before = seen[at];
        seen[at] = buffer()[at];
        update(static_cast<std::size_t>(j));
        if (before == seen[at] && unbalanced == 0) {
            const auto pass = static_cast<std::size_t>(j);
            if (j >= 1 && unmoved[pass] && !writtenBack[pass] && between(j)) {
                writtenBack[pass] = true;
                ++unmovedWriteBacks;
            } else {
                ++faults;
            }
            return;
        }
        tally(before, -1);
        tally(seen[at], 1);
        if (unbalanced == 0)
            ++writeBacks;
        else if (j > 0 && seen[at] == seen[at - 1])
            ++shifts;
        else
            ++faults;
    }

    // Reads back the store announced last, which has been made by the time
    // the next hook is called, and notes any other change of the buffer:
    // after every size / 16 stores, and so after each store in a buffer of
    // fewer than 32 elements, which keeps the looks as cheap as the stores
    // on long arrays and under an emulator; the last look is on return.
    void settle(bool last = false)
    {
        if (!counting)
            return;
        const std::ptrdiff_t i = std::exchange(pending, kNone);
        if (i == kOutside)
            ++faults;
        else if (i != kNone)
            classify(i);
        if (last || ++settled % lookEvery == 0)
            unannounced =
                unannounced || !std::equal(seen.begin(), seen.end(), buffer());
    }

    void announce(const void* address, std::size_t bytes)
    {
        settle();
        if (bytes == sizeof(int))
            pending = find(address, bytes);
        else
            faults += find(address, bytes) >= 0;
    }
};

Stores stores;

#if TRIS_CAN_STEP
// The handlers of a store into the read-only pages, and of the trap after
// the one instruction that made it.
void onStore(int, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const auto begin = reinterpret_cast<std::uintptr_t>(region);
    if (address < begin || address >= begin + regionSize) {
        // A fault of the driver's own, which ends it as it would have.
        std::signal(SIGSEGV, SIG_DFL);
        return;
    }
    stores.settle();
    stores.pending = stores.find(info->si_addr, 1);
    if (stores.pending == Stores::kNone)
        stores.pending = Stores::kOutside;
    mprotect(region, watched, PROT_READ | PROT_WRITE);
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] |= 0x100;
}

void onStep(int, siginfo_t*, void* context)
{
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] &= ~0x100;
    mprotect(region, watched, PROT_READ);
    stores.settle();
}
#endif

bool stepping = false;

void watch(bool on)
{
#if TRIS_CAN_STEP
    if (stepping)
        mprotect(region, watched, on ? PROT_READ : PROT_READ | PROT_WRITE);
#else
    static_cast<void>(on);
#endif
}

// The far value of rank r among ranks up to top, 2^20 and more from any
// position or count, with the low 15 bits of every other: ranks up to 2,000
// lie 2^20 apart, with the low 16 bits 0xA5A5, and more, as many as the
// longest array holds, 2^15 apart, on both sides of 0.
int far(int r, int top)
{
    if (top <= 2000)
        return (r + 1) * (1 << 20) + 0xA5A5;
    const int k = r - top / 2;
    return k * (1 << 15) + (k < 0 ? -(1 << 21) : 1 << 21) + 0x25A5;
}

struct Shape {
    const char* name;
    // A random shape is drawn this many times at each length up to 40, and
    // at most twice at each longer one.
    int draws;
    // Whether sorting it costs a time linear in its length, which lets it
    // be drawn at the longest lengths too.
    bool linear;
    std::vector<int> (*make)(int n, std::mt19937& random);
};

// A number drawn from [0, bound).
int draw(std::mt19937& random, int bound)
{
    return static_cast<int>(random() % static_cast<unsigned>(bound));
}

std::vector<int> ranks(int n, int (*rank)(int i, int n))
{
    std::vector<int> a;
    for (int i = 0; i < n; ++i)
        a.push_back(rank(i, n));
    return a;
}

const Shape kShapes[] = {
    {"ascending", 1, true,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int) { return i; });
     }},
    {"descending", 1, false,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return m - i; });
     }},
    {"allEqual", 1, true,
     [](int n, std::mt19937&) { return ranks(n, [](int, int) { return 7; }); }},
    {"organPipe", 1, false,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return std::min(i, m - 1 - i); });
     }},
    {"alternating", 1, false,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int) { return i % 2; });
     }},
    {"largestFirst", 1, true,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return i == 0 ? m : i; });
     }},
    {"smallestLast", 1, true,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return i == m - 1 ? 0 : i + 1; });
     }},
    {"smallestFirst", 20, false,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(i == 0 ? 0 : 1 + draw(random, n));
         return a;
     }},
    {"randomRepeats", 50, false,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(draw(random, n / 3 + 1));
         return a;
     }},
    {"randomDistinct", 50, false,
     [](int n, std::mt19937& random) {
         std::vector<int> a = ranks(n, [](int i, int) { return i; });
         std::shuffle(a.begin(), a.end(), random);
         return a;
     }},
    {"fewValues", 20, false,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(draw(random, 6));
         return a;
     }},
};

// The lengths past 40 at which each shape is drawn too, up to 256; past
// 1,024, the length at which every count draws the shapes whose cost is
// linear; and with the argument "long", past 2,048, a length at which every
// shape is drawn, and past 2^16, the longest, at which the linear ones are.
constexpr int kLongLengths[] = {64, 65, 100, 127, 128, 129, 200, 255, 256};
constexpr int kLinear = 1'025;
constexpr int kThousands = 2'049;

// The values of the dense domain, in order: the bounds of int, and every
// int from -reach to reach, so that small values and every remainder of
// small moduli come up.
std::vector<int> denseDomain(int reach)
{
    std::vector<int> d = {INT_MIN, INT_MIN + 1};
    for (int v = -reach; v <= reach; ++v)
        d.push_back(v);
    d.insert(d.end(), {INT_MAX - 1, INT_MAX});
    return d;
}

// The array of ranks a in values of the same order from the dense domain:
// every other array takes the bounds for its least and greatest ranks and
// a run of consecutive values between, the others a random choice. The
// domain reaches from -256 to 256, and further where a holds more distinct
// ranks.
std::vector<int> dense(const std::vector<int>& a, std::mt19937& random)
{
    std::vector<int> distinct = a;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()),
                   distinct.end());
    const auto k = static_cast<int>(distinct.size());
    static const std::vector<int> near = denseDomain(256);
    const std::vector<int> domain =
        k + 4 <= static_cast<int>(near.size()) ? near : denseDomain(k / 2 + 1);
    const auto size = static_cast<int>(domain.size());
    std::vector<int> chosen;
    static bool bounds = false;
    bounds = !bounds;
    if (bounds) {
        const int start = 2 + draw(random, size - 4 - k + 1);
        for (int i = 0; i < k; ++i) {
            const int outer = std::min(i, k - 1 - i);
            const int index = outer >= 2  ? start + i
                              : i < k / 2 ? outer
                                          : size - 1 - outer;
            chosen.push_back(domain[static_cast<std::size_t>(index)]);
        }
    } else {
        std::vector<int> indices(domain.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<int>(i);
        std::shuffle(indices.begin(), indices.end(), random);
        indices.resize(static_cast<std::size_t>(k));
        std::sort(indices.begin(), indices.end());
        for (const int index : indices)
            chosen.push_back(domain[static_cast<std::size_t>(index)]);
    }
    std::vector<int> values;
    for (const int r : a) {
        const auto at = std::lower_bound(distinct.begin(), distinct.end(), r);
        values.push_back(
            chosen[static_cast<std::size_t>(at - distinct.begin())]);
    }
    return values;
}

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
    // How many of the values before each position are at most each value,
    // by the value's place among the distinct values.
    std::vector<int> values(a.begin(), a.begin() + static_cast<long>(n));
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    PrefixSums atMost(values.size());
    for (std::size_t p = 0; p < n; ++p) {
        const auto place = static_cast<std::size_t>(
            std::lower_bound(values.begin(), values.end(), a[p]) -
            values.begin());
        const auto greater =
            p - static_cast<std::size_t>(atMost.before(place + 1));
        atMost.add(place, 1);
        if (p == 0)
            continue;
        c.shifts += static_cast<long long>(greater);
        c.comparisons += static_cast<long long>(greater) + (greater < p);
        ++c.passes;
        c.unmoved += greater == 0;
    }
    return c;
}

// Prints what, then the first 64 values of a, and how many there are
// where there are more.
void print(const char* what, const std::vector<int>& a)
{
    std::printf("%s", what);
    for (std::size_t i = 0; i < a.size() && i < 64; ++i)
        std::printf(" %d", a[i]);
    if (a.size() > 64)
        std::printf(" ... (%zu values)", a.size());
    std::printf("\n");
}

struct Tally {
    int arrays = 0;
    int failures = 0;
    long long comparisons = 0;
    long long shifts = 0;
    long long writeBacks = 0;
    long long unmovedWriteBacks = 0;
};

// Sorts a copy of a between guard elements, with count as given, counting
// what the routine does, and returns the array that it leaves.
std::vector<int> sortCounted(const std::vector<int>& a, int count, bool far)
{
    compared = Comparisons{};
    compared.values = a;
    std::sort(compared.values.begin(), compared.values.end());
    compared.far = far;
    stores = Stores{};
    stores.size = a.size() + 2 * kGuard;
    std::fill(region, region + stores.size, 0);
    std::copy(a.begin(), a.end(), Stores::tab());
    stores.count = std::max(count, 0);
    stores.input = a;
    stores.seen.assign(region, region + stores.size);
    stores.start();
    const auto n = static_cast<std::size_t>(stores.count);
    stores.unmoved.assign(n, false);
    stores.writtenBack.assign(n, false);
    for (std::size_t p = 1, greatest = 0; p < n; ++p) {
        if (a[p - 1] > a[greatest])
            greatest = p - 1;
        stores.unmoved[p] = a[greatest] <= a[p];
    }
    watched = pages(stores.size);
    stores.counting = true;
    watch(true);
    triInsertion(Stores::tab(), count);
    watch(false);
    stores.settle(true);
    stores.counting = false;
    return {Stores::tab(), Stores::tab() + a.size()};
}

// Sorts a copy of the ranks a in far values, with count as given, then in
// dense values of the same order, and fails unless both come back sorted,
// or untouched where count is 1 or less, the first with the expected
// counts and both having done the same at the same places in the code;
// with values given, those are the dense ones. Only the first few failures
// are shown.
void check(bool shifts, Tally& tally, const char* shape,
           const std::vector<int>& a, int count, const Counts& expected,
           std::mt19937& random, std::vector<int> values = {})
{
    std::vector<int> farValues;
    const int top = a.empty() ? 0 : *std::max_element(a.begin(), a.end());
    for (const int r : a)
        farValues.push_back(far(r, top));
    if (values.empty())
        values = dense(a, random);

    const auto result = [count](std::vector<int> v) {
        if (count >= 2)
            std::sort(v.begin(), v.end());
        return v;
    };
    // Stepping through the stores is slow, and needs no far values to tell
    // them apart, so it sorts the dense ones only.
    bool farRight = true;
    Comparisons farCompared;
    Stores farStores;
    if (!stepping) {
        farRight = sortCounted(farValues, count, true) == result(farValues);
        farCompared = compared;
        farStores = stores;
    }
    const bool denseRight = sortCounted(values, count, false) == result(values);
    if (stepping)
        farStores = stores;
    const bool same =
        stepping || (shifts ? stores.places == farStores.places
                            : compared.places == farCompared.places);

    const long long writeBacks = expected.passes - expected.unmoved;
    ++tally.arrays;
    tally.comparisons += farCompared.elements;
    tally.shifts += farStores.shifts;
    tally.writeBacks += farStores.writeBacks;
    tally.unmovedWriteBacks += farStores.unmovedWriteBacks;
    const auto counted = [&](const Stores& s) {
        return s.shifts == expected.shifts && s.writeBacks == writeBacks &&
               s.faults == 0 && !s.unannounced;
    };
    const bool right = (shifts ? counted(farStores) && counted(stores)
                               : farCompared.elements == expected.comparisons &&
                                     farCompared.others == 0) &&
                       same && farRight && denseRight;
    if (right)
        return;
    if (++tally.failures > 10)
        return;
    std::printf("%s, count %d:", shape, count);
    if (shifts)
        for (const Stores* s :
             {&std::as_const(farStores), &std::as_const(stores)})
            std::printf(
                " %s, %lld shifts and %lld write-backs of a moving "
                "pass, expected %lld and %lld, and %lld other "
                "stores%s;",
                s == &stores || stepping ? "dense" : "far", s->shifts,
                s->writeBacks, expected.shifts, writeBacks, s->faults,
                s->unannounced ? ", and a change that no store announced" : "");
    else
        std::printf(" %lld comparisons of two elements, expected %lld, and "
                    "%lld of an element with something else;",
                    farCompared.elements, expected.comparisons,
                    farCompared.others);
    std::printf("%s%s%s\n",
                same ? "" : " other places in the code with dense values;",
                farRight ? "" : " a wrong result with far values;",
                denseRight ? "" : " a wrong result with dense values;");
    print("  ranks:", a);
    print("  dense values:", values);
}

} // namespace

// The instrumentation's callbacks. The comparisons of any width count, and
// the stores; trace_pc_guard and trace_switch are there for the calls that
// the instrumented routine may make. The last parameter of trace_switch is
// a pointer to the cases, declared void* as GCC declares it where it builds
// with sanitizers; that of store16 points to a 16-byte integer, which
// standard C++ has no name for.
extern "C" {
#define TRIS_COMPARISON(name, type, bytes)                                     \
    void name(type a, type b)                                                  \
    {                                                                          \
        comparison(a, b, bytes, __builtin_return_address(0));                  \
    }
TRIS_COMPARISON(__sanitizer_cov_trace_cmp1, std::uint8_t, 1)
TRIS_COMPARISON(__sanitizer_cov_trace_cmp2, std::uint16_t, 2)
TRIS_COMPARISON(__sanitizer_cov_trace_cmp4, std::uint32_t, 4)
TRIS_COMPARISON(__sanitizer_cov_trace_cmp8, std::uint64_t, 8)
TRIS_COMPARISON(__sanitizer_cov_trace_const_cmp1, std::uint8_t, 1)
TRIS_COMPARISON(__sanitizer_cov_trace_const_cmp2, std::uint16_t, 2)
TRIS_COMPARISON(__sanitizer_cov_trace_const_cmp4, std::uint32_t, 4)
TRIS_COMPARISON(__sanitizer_cov_trace_const_cmp8, std::uint64_t, 8)
#undef TRIS_COMPARISON
void __sanitizer_cov_store1(std::uint8_t* address)
{
    stores.announce(address, 1);
}
void __sanitizer_cov_store2(std::uint16_t* address)
{
    stores.announce(address, 2);
}
void __sanitizer_cov_store4(std::uint32_t* address)
{
    stores.announce(address, 4);
}
void __sanitizer_cov_store8(std::uint64_t* address)
{
    stores.announce(address, 8);
}
void __sanitizer_cov_store16(void* address)
{
    stores.announce(address, 16);
}
void __sanitizer_cov_trace_pc_guard_init(std::uint32_t*, std::uint32_t*)
{
}
void __sanitizer_cov_trace_pc_guard(std::uint32_t*)
{
}
void __sanitizer_cov_trace_switch(std::uint64_t, void*)
{
}
}

// count-compiled comparisons [long]
// count-compiled shifts hooks|steps [long]
int main(int argc, char** argv)
{
    const bool longArrays =
        argc >= 3 && std::strcmp(argv[argc - 1], "long") == 0;
    argc -= longArrays;
    bool shifts = false;
    if (argc == 2 && std::strcmp(argv[1], "comparisons") == 0) {
        shifts = false;
    } else if (argc == 3 && std::strcmp(argv[1], "shifts") == 0 &&
               (std::strcmp(argv[2], "hooks") == 0 ||
                (TRIS_CAN_STEP && std::strcmp(argv[2], "steps") == 0))) {
        shifts = true;
        stepping = std::strcmp(argv[2], "steps") == 0;
    } else {
        std::fprintf(stderr,
                     "usage: %s comparisons [long] | shifts hooks%s [long]\n",
                     argv[0], TRIS_CAN_STEP ? "|steps" : "");
        return 2;
    }

    pageSize = static_cast<std::size_t>(4096);
#if TRIS_CAN_STEP
    pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
    regionSize = pages(static_cast<std::size_t>(kLongest + 2 * kGuard));
#if TRIS_CAN_STEP
    void* mapped = mmap(nullptr, regionSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    region = static_cast<int*>(mapped);
    if (stepping) {
        struct sigaction action {
        };
        action.sa_flags = SA_SIGINFO;
        action.sa_sigaction = onStore;
        sigaction(SIGSEGV, &action, nullptr);
        action.sa_sigaction = onStep;
        sigaction(SIGTRAP, &action, nullptr);
    }
#else
    static std::vector<int> storage(regionSize / sizeof(int));
    region = storage.data();
#endif

    Tally tally;
    std::mt19937 random(18);
    std::vector<int> lengths;
    for (int n = 0; n <= 40; ++n)
        lengths.push_back(n);
    lengths.insert(lengths.end(), std::begin(kLongLengths),
                   std::end(kLongLengths));
    lengths.insert(lengths.end(), {kLinear, kThousands, kLongest});
    // Each store that is stepped through costs the kernel some
    // microseconds, so stepping draws a fifth of the random arrays up to
    // 40 elements, one of each shape at three longer lengths up to 256, past
    // 256 only the shapes whose cost is linear, and at the longest length
    // only the smallest last, whose passes make both kinds of store: a
    // write-back where nothing moves, and shifts through the whole array.
    const int divisor = stepping ? 5 : 1;
    for (const Shape& shape : kShapes)
        for (const int n : lengths) {
            const bool sampled =
                n == kLinear      ? shape.linear
                : n == kThousands ? longArrays && (!stepping || shape.linear)
                : n == kLongest
                    ? longArrays && shape.linear &&
                          (!stepping ||
                           std::strcmp(shape.name, "smallestLast") == 0)
                    : !stepping || n <= 40 || n == 65 || n == 128 || n == 256;
            const int draws = !sampled  ? 0
                              : n <= 40 ? std::max(1, shape.draws / divisor)
                              : n > 256
                                  ? 1
                                  : std::min(shape.draws, stepping ? 1 : 2);
            for (int d = 0; d < draws; ++d) {
                const std::vector<int> a = shape.make(n, random);
                check(shifts, tally, shape.name, a, n, proven(a, n), random);
            }
        }

    // The README's counts of the demonstration, 7 comparisons and 5 shifts
    // in four passes, of which the second moves nothing, with its own
    // values; and counts of 1 or less, with which no element is even read.
    check(shifts, tally, "demonstration", {3, 2, 5, 1, 4}, 5, {7, 5, 4, 1},
          random, {3, 2, 5, 1, 4});
    for (const int count : {1, 0, -1, INT_MIN})
        check(shifts, tally, "pair", {2, 1}, count, {}, random);

    const int passed = tally.arrays - tally.failures;
    if (shifts)
        std::printf("%d of %d arrays sorted, with %s values, with a shift for "
                    "each inversion and a write-back in each "
                    "moving pass: %lld shifts, %lld write-backs of a moving "
                    "pass and %lld of a pass that moves nothing, with %s "
                    "values\n",
                    passed, tally.arrays,
                    stepping ? "dense" : "far and with dense", tally.shifts,
                    tally.writeBacks, tally.unmovedWriteBacks,
                    stepping ? "dense" : "far");
    else
        std::printf("%d of %d arrays sorted, with far and with dense values, "
                    "with the expected count of comparisons: %lld in all, "
                    "with far values\n",
                    passed, tally.arrays, tally.comparisons);
    return tally.failures == 0 ? 0 : 1;
}
