#ifndef TRIS_TESTS_GUARDED_ARRAY_H
#define TRIS_TESTS_GUARDED_ARRAY_H

#include <cstddef>
#include <functional>
#include <vector>

// Which end of the array touches the inaccessible page.
enum class Side { Left, Right };

// A copy of some values placed flush against a page that faults on any
// access, so that reading or writing one element past that end crashes at
// once, where a canary would only be checked afterwards. The mapping is
// removed on destruction: sanitizers scan memory at exit and trip on
// protected pages.
class GuardedArray
{
  public:
    // Holds the first count of values, as a routine given count reads
    // them: none when count is zero or negative.
    GuardedArray(const std::vector<int>& values, int count, Side side);
    ~GuardedArray();
    GuardedArray(const GuardedArray&) = delete;
    GuardedArray& operator=(const GuardedArray&) = delete;

    int* data() const;
    std::vector<int> values() const;
    // Makes the elements themselves read-only, so that a write faults too.
    void makeReadOnly();

  private:
    void* mapping_;
    std::size_t mappingBytes_;
    std::size_t pageBytes_;
    int* data_;
    std::size_t size_;
};

// Expects check to return true with the guard on each side in turn. Each
// check runs in a child process: a stray access kills only the child, and a
// sanitizer's own fault handler stays out of the test process.
void expectTrueOnEitherSide(const std::function<bool(Side)>& check);

#endif
