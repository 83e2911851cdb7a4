// SPDX-License-Identifier: MIT
#pragma once
// Small blocks kept for reuse, by size: what play makes and frees by the thousand (sequence
// frames and their handles, the pools' bookkeeping) comes back from here instead of the heap,
// so a steady frame allocates nothing. A freed block waits, with the others of its size class
// (a multiple of 64 bytes, up to 2 KiB), for the next request of that class; larger blocks go
// to the heap as usual. What the pool holds is what the most blocks alive at once needed: it
// is never handed back. Under AddressSanitizer every block is the heap's, so a use after free
// is still caught.
#include <cstddef>

namespace engine {

class BlockPool {
public:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kReuses = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    static constexpr bool kReuses = false;
#else
    static constexpr bool kReuses = true;
#endif
#else
    static constexpr bool kReuses = true;
#endif
    static constexpr std::size_t kGrain = 64;      // class sizes are multiples of this
    static constexpr std::size_t kLargest = 2048;  // larger blocks are the heap's

    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

// For standard containers and std::allocate_shared.
template <class T>
struct BlockPoolAllocator {
    using value_type = T;
    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockPoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine
