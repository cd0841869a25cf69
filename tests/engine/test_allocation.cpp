// The decision allocates no memory: not per point valued, not per ply played.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Fixtures.h"
#include "engine/Decision.h"

namespace {
std::atomic<long> allocations{0};
std::vector<int>* volatile sink = nullptr;
} // namespace

// GCC takes the replacements below for a mismatched new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Every plain form of allocation is counted; all of them allocate with malloc
// and free with free, so the forms stay paired (also under sanitizers).
namespace {
void* Counted(std::size_t size) {
    ++allocations;
    return std::malloc(size ? size : 1);
}
} // namespace

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

TEST(Allocation, TheSearchAllocatesNothing) {
    // Few stones and no strong point: the gate lets the five look-aheads run.
    const TBoardCells cells = CellsWith({{10, 10, 'x'}, {11, 11, 'o'}, {9, 11, 'x'}, {12, 9, 'o'}});
    const cJudge probe(cells, Side::X);
    ASSERT_LE(probe.Best.Total, StrengthGate);
    ScriptedClock clock({0});
    const long control = allocations.load();
    sink = new std::vector<int>(10);
    ASSERT_GT(allocations.load(), control); // the counter sees allocations
    delete sink;
    const long before = allocations.load();
    const MoveRecord answer = Decide(cells, Side::X, {.Clock = &clock}).Answer;
    const long during = allocations.load() - before;
    EXPECT_GT(clock.Reads(), 1u); // the examination ran
    EXPECT_EQ(during, 0);
    EXPECT_GT(answer.X, 0);
}
