// Times triInsertion against the sorts a caller could pick instead, over
// several sizes and input shapes, as bench/lineup.json lists them. Every
// sort is linked in several copies that differ only in where their code
// sits (see placed.cpp); each copy is its own benchmark, named
// "sort@offset/shape/size/manual_time", and bench/table.py keeps the best
// copy of each sort.
#include "code_address.h"
#include "lineup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#define TRIS_DECLARE(sort, pad, straight)                                      \
    extern "C" void sort##_at##pad(int* tab, int count);
TRIS_PLACEMENTS(TRIS_DECLARE)

namespace
{

using SortFunction = void (*)(int*, int);

// A copy of a sort. Straight insertion sorts (ours and the peers) are
// fitted to the laws of their cost that are known in advance.
struct Placed {
    const char* sort;
    int pad;
    SortFunction function;
    bool straight;
};

#define TRIS_PLACED(sort, pad, straight) {#sort, pad, sort##_at##pad, straight},
const Placed kPlaced[] = {TRIS_PLACEMENTS(TRIS_PLACED)};

#define TRIS_ENUMERATOR(name, law) name,
enum class Shape { TRIS_SHAPES(TRIS_ENUMERATOR) };

// An input shape, and the complexity that a straight insertion sort is
// fitted to on it: N on sorted input, where it moves nothing, N squared
// on reversed input, where it moves every element to the front. Every
// other sort is fitted freely, on every shape: nothing is known in advance
// of how a library's sort or one added at configure time grows.
struct ShapeEntry {
    Shape shape;
    const char* name;
    benchmark::BigO straightLaw;
};

#define TRIS_SHAPE_ENTRY(name, law) {Shape::name, #name, benchmark::law},
const ShapeEntry kShapes[] = {TRIS_SHAPES(TRIS_SHAPE_ENTRY)};

constexpr int kSizes[] = {2, 5, 8, 16, 32, 64, 128, 256};

// Enough different inputs that a branch predictor cannot learn them.
constexpr int kPoolArrays = 1024;

std::vector<int> makeArray(Shape shape, int n, std::mt19937& rng)
{
    std::uniform_int_distribution<int> anyValue;
    std::vector<int> tab(static_cast<std::size_t>(n));
    for (int& value : tab)
        value = anyValue(rng);
    switch (shape) {
    case Shape::random:
        break;
    case Shape::few:
        for (int& value : tab)
            value &= 3;
        break;
    case Shape::sorted:
        std::sort(tab.begin(), tab.end());
        break;
    case Shape::reversed:
        std::sort(tab.begin(), tab.end(), [](int a, int b) { return a > b; });
        break;
    case Shape::organpipe:
        for (int i = 0; i < n; ++i)
            tab[static_cast<std::size_t>(i)] = std::min(i, n - 1 - i);
        break;
    case Shape::nearly: {
        std::sort(tab.begin(), tab.end());
        std::uniform_int_distribution<int> position(0, n - 1);
        for (int swaps = std::max(1, n / 16); swaps > 0; --swaps)
            std::swap(tab[static_cast<std::size_t>(position(rng))],
                      tab[static_cast<std::size_t>(position(rng))]);
        break;
    }
    }
    return tab;
}

// kPoolArrays inputs of n elements, back to back, the same for every sort.
const std::vector<int>& inputPool(Shape shape, int n)
{
    static std::map<std::pair<Shape, int>, std::vector<int>> pools;
    std::vector<int>& pool = pools[{shape, n}];
    if (pool.empty()) {
        std::mt19937 rng(static_cast<unsigned>(n) * 7919U +
                         static_cast<unsigned>(shape));
        for (int i = 0; i < kPoolArrays; ++i) {
            const std::vector<int> tab = makeArray(shape, n, rng);
            pool.insert(pool.end(), tab.begin(), tab.end());
        }
    }
    return pool;
}

// Each iteration copies the whole pool, untimed, then sorts every array in
// it; the time of the sorts alone is the iteration's time.
void sortPool(benchmark::State& state, SortFunction sort, Shape shape)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<int>& pool = inputPool(shape, n);
    std::vector<int> work(pool.size());
    double sortSeconds = 0;
    for (auto _ : state) {
        std::copy(pool.begin(), pool.end(), work.begin());
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPoolArrays; ++i)
            sort(work.data() + static_cast<std::ptrdiff_t>(i) * n, n);
        benchmark::ClobberMemory();
        const std::chrono::duration<double> elapsed =
            std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        sortSeconds += elapsed.count();
    }
    for (int i = 0; i < kPoolArrays; ++i) {
        const auto first = work.begin() + static_cast<std::ptrdiff_t>(i) * n;
        if (!std::is_sorted(first, first + n)) {
            state.SkipWithError("not sorted");
            return;
        }
    }
    state.counters["ns_per_array"] =
        sortSeconds * 1e9 /
        (static_cast<double>(state.iterations()) * kPoolArrays);
    state.SetComplexityN(n);
}

// The width of the fetch window that each copy is placed in (placed.cpp).
constexpr std::uintptr_t kWindow = 64;

// Whether every copy starts at its offset from a window's start. A
// compiler that reorders file-scope code or aligns functions on its own
// would leave some copies elsewhere, and their timings would compare
// placements other than the ones their names claim.
bool placementsHold()
{
    bool hold = true;
    for (const Placed& placed : kPlaced) {
        const std::uintptr_t offset = codeAddress(placed.function) % kWindow;
        if (offset != static_cast<std::uintptr_t>(placed.pad)) {
            std::fprintf(stderr,
                         "tris-bench: %s@%d starts %ju bytes past a %ju-byte "
                         "boundary\n",
                         placed.sort, placed.pad,
                         static_cast<std::uintmax_t>(offset),
                         static_cast<std::uintmax_t>(kWindow));
            hold = false;
        }
    }
    return hold;
}

void registerAll()
{
    for (const Placed& placed : kPlaced) {
        for (const ShapeEntry& shape : kShapes) {
            const std::string name = std::string(placed.sort) + "@" +
                                     std::to_string(placed.pad) + "/" +
                                     shape.name;
            auto* bench = benchmark::RegisterBenchmark(
                name.c_str(), sortPool, placed.function, shape.shape);
            for (const int n : kSizes)
                bench->Arg(n);
            bench->UseManualTime()
                ->Unit(benchmark::kMicrosecond)
                ->Complexity(placed.straight ? shape.straightLaw
                                             : benchmark::oAuto);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (!placementsHold())
        return 1;
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
