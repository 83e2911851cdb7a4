// SPDX-License-Identifier: MIT
#include "bench/AllocationCounter.h"

#include <cstddef>

// The benchmarks replace the C allocator's entry points, so every heap allocation is counted:
// operator new's, and those the libraries make with malloc (Bullet, SDL_ttf, FreeType...).
// Each is handed on to glibc's own.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

thread_local long allocations = 0;

}  // namespace

long bench::AllocationsSoFar() { return allocations; }

extern "C" {

void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* p, std::size_t size) {
    ++allocations;
    return __libc_realloc(p, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    ++allocations;
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}

}  // extern "C"
