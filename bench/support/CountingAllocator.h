#pragma once
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// Counts heap allocations so a benchmark can show a steady frame makes none.
// Include in exactly one benchmark source per executable.
namespace bench {
inline std::atomic<long long> g_allocations{0};
}

// These replace the global pair, so malloc/free behind new/delete is the intended match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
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
#pragma GCC diagnostic pop
