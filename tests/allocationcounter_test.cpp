/*
 * Checks the counter against real allocations: each route in a table must add exactly one to the
 * calling thread's total and releasing must add nothing, while a second thread's allocations must
 * show in its own count alone.
 */
#include "allocationcounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <thread>

namespace {

// Keeps a block from being optimised away together with its allocation.
void* volatile Escaped = nullptr;

// Alignment beyond what plain operator new guarantees makes new choose the overload that takes an
// alignment.
struct alignas(64) TWideBlock {
    char Bytes[64];
};

// The zero-allocation tests of the plotting kit pass trivially if nothing is counted, so
// every way of allocating must show as exactly one allocation.
TEST(TAllocationCount, CountsEachAllocationOfThisThreadOnce) {
    struct TCase {
        const char* Name;
        std::function<void*()> Allocate;
        std::function<void(void*)> Release;
    };
    const auto release = [](void* Block) { std::free(Block); };
    // Allocated before any counter starts, so the realloc case counts only its own call; that
    // case's release frees the resized block.
    void* grown = std::malloc(16);
    const TCase cases[] = {
        {"malloc", [] { return std::malloc(32); }, release},
        {"calloc", [] { return std::calloc(4, 8); }, release},
        {"realloc", [&grown] { return grown = std::realloc(grown, 4096); }, release},
        {"aligned_alloc", [] { return std::aligned_alloc(64, 128); }, release},
        {"operator new", [] { return static_cast<void*>(new int(7)); },
         [](void* Block) { delete static_cast<int*>(Block); }},
        {"operator new[]", [] { return static_cast<void*>(new char[100]); },
         [](void* Block) { delete[] static_cast<char*>(Block); }},
        {"aligned operator new", [] { return static_cast<void*>(new TWideBlock); },
         [](void* Block) { delete static_cast<TWideBlock*>(Block); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Made after SCOPED_TRACE, whose message may itself allocate.
        const TAllocationCount allocations;
        EXPECT_EQ(allocations.Count(), 0);
        Escaped = c.Allocate();
        // Read before the release and the expectations, so the figure covers the allocation alone.
        const long counted = allocations.Count();
        c.Release(Escaped);
        EXPECT_EQ(counted, 1);
        EXPECT_EQ(allocations.Count(), 1) << "releases do not count";
    }
}

TEST(TAllocationCount, LeavesOtherThreadsOut) {
    std::atomic<bool> go = false;
    long counted = -1;
    std::thread other([&go, &counted] {
        const TAllocationCount allocations;
        // Waits until the main thread's counter exists, so all 100 allocations fall within the
        // span it measures.
        while (!go)
            std::this_thread::yield();
        for (int i = 0; i < 100; ++i) {
            Escaped = std::malloc(16);
            std::free(Escaped);
        }
        counted = allocations.Count();
    });
    const TAllocationCount allocations;
    go = true;
    // Joining also makes the plain variable counted safe to read here.
    other.join();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_EQ(counted, 100);
}

}  // namespace
