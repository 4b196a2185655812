/*
 * Maps a run of usable pages between two inaccessible ones and copies the values flush against the
 * chosen end. The destructor unmaps the whole range, so a pointer from data() must not outlive its
 * object. expectTrueOnEitherSide runs a check once per side in a child process, where a fault
 * becomes a failed expectation.
 */
#include "guarded_array.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace
{

// Not a test expectation: without its mapping the fixture cannot work.
void require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

GuardedArray::GuardedArray(const std::vector<int>& values, int count, Side side)
    : size_(static_cast<std::size_t>(std::max(count, 0)))
{
    require(size_ <= values.size());
    pageBytes_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t bytes = size_ * sizeof(int);
    // Rounds up to whole pages, keeping at least one so that an empty array still has a valid
    // address.
    const std::size_t usableBytes =
        std::max<std::size_t>(1, (bytes + pageBytes_ - 1) / pageBytes_) *
        pageBytes_;
    mappingBytes_ = usableBytes + 2 * pageBytes_;
    mapping_ = mmap(nullptr, mappingBytes_, PROT_NONE,
                    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    require(mapping_ != MAP_FAILED);

    auto* usable = static_cast<char*>(mapping_) + pageBytes_;
    require(mprotect(usable, usableBytes, PROT_READ | PROT_WRITE) == 0);
    // With 4096-byte pages, 5 ints on the right start at offset 4076 and end at the guard.
    data_ = side == Side::Left
                ? reinterpret_cast<int*>(usable)
                : reinterpret_cast<int*>(usable + usableBytes) - size_;
    std::copy_n(values.begin(), size_, data_);
}

GuardedArray::~GuardedArray()
{
    munmap(mapping_, mappingBytes_);
}

int* GuardedArray::data() const
{
    return data_;
}

std::vector<int> GuardedArray::values() const
{
    return {data_, data_ + size_};
}

void GuardedArray::makeReadOnly()
{
    auto* usable = static_cast<char*>(mapping_) + pageBytes_;
    require(mprotect(usable, mappingBytes_ - 2 * pageBytes_, PROT_READ) == 0);
}

void expectTrueOnEitherSide(const std::function<bool(Side)>& check)
{
    for (const Side side : {Side::Left, Side::Right}) {
        SCOPED_TRACE(side == Side::Left ? "guard on the left"
                                        : "guard on the right");
        // The child's exit status is what carries the check's result back.
        EXPECT_EXIT(std::exit(check(side) ? 0 : 1), testing::ExitedWithCode(0),
                    "");
    }
}
