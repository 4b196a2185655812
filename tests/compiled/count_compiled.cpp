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
// array lies in a page that is read-only while the routine runs, so that
// each store into it faults; the handler makes the page writable for that
// one instruction, which the processor's trap flag steps through, and reads
// the store back when the step traps. Only x86 processors let a program
// step itself so.
//
// Each array is an order of ranks, sorted twice (once when stepping,
// which needs no far values to tell stores apart): with values spread far
// apart, 2^20 and more from any position or count, whose low 16 bits are
// all 0xA5A5, so that a comparison whose two operands are both values (of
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
#include <map>
#include <random>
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

// The array being sorted lies in a page of its own, with kGuard elements
// on either side, the longest one filling no more than 1,100 bytes.
constexpr std::ptrdiff_t kGuard = 4;
constexpr int kLongest = 256;
int* page;
std::size_t pageSize;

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
        return operand == 0xA5A5;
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
    std::map<int, int> surplus;
    int unbalanced = 0;
    // The passes that move nothing, and those whose write-back was seen.
    std::vector<bool> unmoved;
    std::vector<bool> writtenBack;
    // The position in the buffer of the store announced last, not yet read,
    // or kNone, or kOutside for one into the page but outside the buffer.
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
        return page;
    }
    static int* tab()
    {
        return page + kGuard;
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

    // Whether the passes before pass j are done and none after it has
    // begun: the array holds the first j + 1 values sorted, then the rest
    // as they were.
    bool between(std::ptrdiff_t j) const
    {
        std::vector<int> expected(input.begin(), input.begin() + j + 1);
        std::sort(expected.begin(), expected.end());
        expected.insert(expected.end(), input.begin() + j + 1,
                        input.begin() + count);
        return std::equal(expected.begin(), expected.end(), tab());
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
    // the next hook is called, and notes any other change of the buffer.
    void settle()
    {
        if (!counting)
            return;
        const std::ptrdiff_t i = std::exchange(pending, kNone);
        if (i == kOutside)
            ++faults;
        else if (i != kNone)
            classify(i);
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
// The handlers of a store into the read-only page, and of the trap after
// the one instruction that made it.
void onStore(int, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    const auto begin = reinterpret_cast<std::uintptr_t>(page);
    if (address < begin || address >= begin + pageSize) {
        // A fault of the driver's own, which ends it as it would have.
        std::signal(SIGSEGV, SIG_DFL);
        return;
    }
    stores.settle();
    stores.pending = stores.find(info->si_addr, 1);
    if (stores.pending == Stores::kNone)
        stores.pending = Stores::kOutside;
    mprotect(page, pageSize, PROT_READ | PROT_WRITE);
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] |= 0x100;
}

void onStep(int, siginfo_t*, void* context)
{
    static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_EFL] &= ~0x100;
    mprotect(page, pageSize, PROT_READ);
    stores.settle();
}
#endif

bool stepping = false;

void watch(bool on)
{
#if TRIS_CAN_STEP
    if (stepping)
        mprotect(page, pageSize, on ? PROT_READ : PROT_READ | PROT_WRITE);
#else
    static_cast<void>(on);
#endif
}

// The far value of rank r, 2^20 and more from any position or count and
// from the next rank's, with the low 16 bits of every other.
int far(int r)
{
    return (r + 1) * (1 << 20) + 0xA5A5;
}

struct Shape {
    const char* name;
    // A random shape is drawn this many times at each length up to 40, and
    // at most twice at each longer one.
    int draws;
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
    {"ascending", 1,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int) { return i; });
     }},
    {"descending", 1,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return m - i; });
     }},
    {"allEqual", 1,
     [](int n, std::mt19937&) { return ranks(n, [](int, int) { return 7; }); }},
    {"organPipe", 1,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return std::min(i, m - 1 - i); });
     }},
    {"alternating", 1,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int) { return i % 2; });
     }},
    {"largestFirst", 1,
     [](int n, std::mt19937&) {
         return ranks(n, [](int i, int m) { return i == 0 ? m : i; });
     }},
    {"smallestFirst", 20,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(i == 0 ? 0 : 1 + draw(random, n));
         return a;
     }},
    {"randomRepeats", 50,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(draw(random, n / 3 + 1));
         return a;
     }},
    {"randomDistinct", 50,
     [](int n, std::mt19937& random) {
         std::vector<int> a = ranks(n, [](int i, int) { return i; });
         std::shuffle(a.begin(), a.end(), random);
         return a;
     }},
    {"fewValues", 20,
     [](int n, std::mt19937& random) {
         std::vector<int> a;
         for (int i = 0; i < n; ++i)
             a.push_back(draw(random, 6));
         return a;
     }},
};

// The lengths past 40 at which each shape is drawn too.
constexpr int kLongLengths[] = {64, 65, 100, 127, 128, 129, 200, 255, kLongest};

// The values of the dense domain, in order: the bounds of int, and every
// int from -256 to 256, so that small values and every remainder of small
// moduli come up.
std::vector<int> denseDomain()
{
    std::vector<int> d = {INT_MIN, INT_MIN + 1};
    for (int v = -256; v <= 256; ++v)
        d.push_back(v);
    d.insert(d.end(), {INT_MAX - 1, INT_MAX});
    return d;
}

// The array of ranks a in values of the same order from the dense domain:
// every other array takes the bounds for its least and greatest ranks and
// a run of consecutive values between, the others a random choice.
std::vector<int> dense(const std::vector<int>& a, std::mt19937& random)
{
    static const std::vector<int> domain = denseDomain();
    std::vector<int> distinct = a;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()),
                   distinct.end());
    const auto k = static_cast<int>(distinct.size());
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
    std::fill(page, page + stores.size, 0);
    std::copy(a.begin(), a.end(), Stores::tab());
    stores.count = std::max(count, 0);
    stores.input = a;
    stores.seen.assign(page, page + stores.size);
    const auto n = static_cast<std::size_t>(stores.count);
    stores.unmoved.assign(n, false);
    stores.writtenBack.assign(n, false);
    for (std::size_t p = 1; p < n; ++p)
        stores.unmoved[p] =
            *std::max_element(a.begin(), a.begin() + static_cast<long>(p)) <=
            a[p];
    stores.counting = true;
    watch(true);
    triInsertion(Stores::tab(), count);
    watch(false);
    stores.settle();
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
    for (const int r : a)
        farValues.push_back(far(r));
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

// count-compiled comparisons
// count-compiled shifts hooks|steps
int main(int argc, char** argv)
{
    bool shifts = false;
    if (argc == 2 && std::strcmp(argv[1], "comparisons") == 0) {
        shifts = false;
    } else if (argc == 3 && std::strcmp(argv[1], "shifts") == 0 &&
               (std::strcmp(argv[2], "hooks") == 0 ||
                (TRIS_CAN_STEP && std::strcmp(argv[2], "steps") == 0))) {
        shifts = true;
        stepping = std::strcmp(argv[2], "steps") == 0;
    } else {
        std::fprintf(stderr, "usage: %s comparisons | shifts hooks%s\n",
                     argv[0], TRIS_CAN_STEP ? "|steps" : "");
        return 2;
    }

    pageSize = static_cast<std::size_t>(4096);
#if TRIS_CAN_STEP
    pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* mapped = mmap(nullptr, pageSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        std::perror("mmap");
        return 2;
    }
    page = static_cast<int*>(mapped);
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
    static std::vector<int> storage(pageSize / sizeof(int));
    page = storage.data();
#endif

    Tally tally;
    std::mt19937 random(18);
    std::vector<int> lengths;
    for (int n = 0; n <= 40; ++n)
        lengths.push_back(n);
    lengths.insert(lengths.end(), std::begin(kLongLengths),
                   std::end(kLongLengths));
    // Each store that is stepped through costs the kernel a few
    // microseconds, so stepping draws a fifth of the random arrays up to
    // 40 elements, and one of each shape at three longer lengths only.
    const int divisor = stepping ? 5 : 1;
    for (const Shape& shape : kShapes)
        for (const int n : lengths) {
            const bool sampled =
                !stepping || n <= 40 || n == 65 || n == 128 || n == kLongest;
            const int draws = !sampled ? 0
                              : n <= 40
                                  ? std::max(1, shape.draws / divisor)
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
