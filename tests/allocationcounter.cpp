#include "allocationcounter.h"

#include <cerrno>
#include <cstddef>

// Every allocation of a thread adds to its own running total; a TAllocationCount compares
// the total with the one it started from. The total is a plain thread_local, which the
// allocator can reach without allocating.
namespace {
thread_local long Allocations = 0;

void Counted() {
    ++Allocations;
}
}  // namespace

TAllocationCount::TAllocationCount() : FStart(Allocations) {}

long TAllocationCount::Count() const {
    return Allocations - FStart;
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc and operator new; its hook sees every allocation of both.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*Malloc)(const volatile void*,
                                                                        std::size_t),
                                                         void (*Free)(const volatile void*));

namespace {
[[maybe_unused]] const int HooksInstalled = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { Counted(); }, [](const volatile void*) {});
}  // namespace
#else
// The C library's allocating entry points, wrapped round its own allocator; operator new
// allocates through them, and blocks are still released by the library's free.
extern "C" {
void* __libc_malloc(std::size_t Size) noexcept;
void* __libc_calloc(std::size_t Count, std::size_t Size) noexcept;
void* __libc_realloc(void* Block, std::size_t Size) noexcept;
void* __libc_memalign(std::size_t Alignment, std::size_t Size) noexcept;

void* malloc(std::size_t Size) noexcept {
    Counted();
    return __libc_malloc(Size);
}
void* calloc(std::size_t Count, std::size_t Size) noexcept {
    Counted();
    return __libc_calloc(Count, Size);
}
void* realloc(void* Block, std::size_t Size) noexcept {
    Counted();
    return __libc_realloc(Block, Size);
}
void* memalign(std::size_t Alignment, std::size_t Size) noexcept {
    Counted();
    return __libc_memalign(Alignment, Size);
}
void* aligned_alloc(std::size_t Alignment, std::size_t Size) noexcept {
    Counted();
    return __libc_memalign(Alignment, Size);
}
// The alignment must be a power of two and a multiple of a pointer's size.
int posix_memalign(void** Block, std::size_t Alignment, std::size_t Size) noexcept {
    if (Alignment == 0 || Alignment % sizeof(void*) != 0 || (Alignment & (Alignment - 1)) != 0)
        return EINVAL;
    Counted();
    void* block = __libc_memalign(Alignment, Size);
    if (!block)
        return ENOMEM;
    *Block = block;
    return 0;
}
}
#endif
