// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/BlockPool.h"

namespace {

using engine::BlockPool;

TEST(BlockPoolTest, AFreedBlockServesTheNextRequestOfItsClassOnly) {
    if (!BlockPool::kReuses) GTEST_SKIP() << "blocks are the heap's under AddressSanitizer";
    struct Case {
        std::size_t freed, asked;
        bool same;
    };
    // Sizes 1 and 64 are expected to share a class, as are 65 and 128, while 64 and 65 lie on
    // either side of a boundary. A freed 128 must not serve a request for 64 either, although it
    // would be large enough.
    const Case cases[] = {
        {64, 64, true}, {64, 1, true}, {65, 128, true}, {64, 65, false}, {128, 64, false}, {2048, 2047, true},
    };
    for (const auto& c : cases) {
        void* freed = BlockPool::Take(c.freed);
        BlockPool::Give(freed, c.freed);
        void* taken = BlockPool::Take(c.asked);
        EXPECT_EQ(taken == freed, c.same) << c.freed << " freed, " << c.asked << " asked";
        BlockPool::Give(taken, c.asked);
    }
}

TEST(BlockPoolTest, BlocksInUseNeverOverlapAndKeepTheHeapsAlignment) {
    std::vector<std::pair<unsigned char*, std::size_t>> blocks;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t size = 1; size <= 3000; size += 37) {
            auto* p = static_cast<unsigned char*>(BlockPool::Take(size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
            // Each block is filled with its own index. A round makes 82 blocks, of sizes 1, 38, 75
            // up to 2998, so no index wraps at 256 and an overlap would show as another block's
            // number.
            std::memset(p, static_cast<int>(blocks.size() & 0xff), size);
            blocks.emplace_back(p, size);
        }
        for (std::size_t i = 0; i < blocks.size(); ++i)
            for (std::size_t b = 0; b < blocks[i].second; ++b)
                ASSERT_EQ(blocks[i].first[b], static_cast<unsigned char>(i & 0xff)) << "block " << i;
        // The second round takes its blocks back from what the first one gave.
        for (auto [p, size] : blocks) BlockPool::Give(p, size);
        // Forgets pointers already given back, so none is given twice and the numbering starts
        // again at 0.
        blocks.clear();
    }
}

TEST(BlockPoolTest, ContainersKeepTheirContentsWithThePoolsAllocator) {
    std::map<int, int, std::less<int>, engine::BlockPoolAllocator<std::pair<const int, int>>> squares;
    for (int i = 0; i < 500; ++i) squares[i] = i * i;
    for (int i = 0; i < 500; i += 2) squares.erase(i);
    // 500 entries less the 250 even keys plus these 250 makes 500 again, with the insertions
    // coming after nodes were freed.
    for (int i = 1000; i < 1250; ++i) squares[i] = i * i;
    ASSERT_EQ(squares.size(), 500u);
    for (auto [k, v] : squares) EXPECT_EQ(v, k * k);
}

}  // namespace
