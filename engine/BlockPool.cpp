// SPDX-License-Identifier: MIT
#include "engine/BlockPool.h"

#include <new>

namespace engine {

namespace {

constexpr std::size_t kGrain = BlockPool::kGrain;
constexpr std::size_t kClasses = BlockPool::kLargest / kGrain;
// Blocks keep their alignment from the heap: every class is a multiple of its alignment.
static_assert(kGrain % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

struct FreeBlock {
    FreeBlock* next;
};
// One set of lists per thread, so no locking is needed; a block joins the list of the thread that
// gives it back.
constinit thread_local FreeBlock* freeBlocks[kClasses] = {};

// Sizes 1 to 64 give class 0 and 65 gives 1; zero is handled apart because size - 1 would wrap.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

}  // namespace

void* BlockPool::Take(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (!BlockPool::kReuses || c >= kClasses) return ::operator new(size);
    if (FreeBlock* block = freeBlocks[c]) {
        freeBlocks[c] = block->next;
        return block;
    }
    // Allocates the full class size, since the block may later serve a larger request of its
    // class: 65 bytes take 128.
    return ::operator new((c + 1) * kGrain);
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(size);
    if (!BlockPool::kReuses || c >= kClasses) return ::operator delete(block);
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeBlocks[c];
    freeBlocks[c] = free;
}

}  // namespace engine
