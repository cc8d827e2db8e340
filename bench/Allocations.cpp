#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t g_Count = 0;

} // namespace

std::int64_t AllocationCount() {
    return g_Count;
}

// The sanitizer brings its own operators, and nothing is measured under it.
#if !__has_feature(address_sanitizer)

void* operator new(std::size_t size) {
    ++g_Count;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
