#pragma once

// Counts the heap allocations that the calling thread makes, so that a test can show that a
// piece of code allocates nothing:
//
//     TAllocationCount allocations;
//     Coll.PaintAll();
//     EXPECT_EQ(allocations.Count(), 0);
//
// Allocations are counted where the C library hands out memory, so every operator new
// counts as well as Qt's own malloc and realloc; releases do not count. Qt's other threads
// are left out. A test program that uses it links trivane_allocation_counter.
class TAllocationCount {
public:
    TAllocationCount();
    TAllocationCount(const TAllocationCount&) = delete;
    TAllocationCount& operator=(const TAllocationCount&) = delete;

    // Allocations of this thread since the object was made. Read it before anything else
    // that may allocate, such as the message of a failed expectation.
    long Count() const;

private:
    long FStart;
};
