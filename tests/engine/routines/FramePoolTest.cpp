#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/routines/FramePool.h"

namespace {

using Engine::detail::GiveRoutineBlock;
using Engine::detail::TakeRoutineBlock;

// A block handed back serves the next request of its size class, whole; a request of another class
// or beyond the largest class gets storage of its own.
TEST(FramePoolTest, AHandedBackBlockServesItsClassAgainAndOnlyItsClass) {
    void* first = TakeRoutineBlock(200);
    std::memset(first, 0xAB, 256);  // the class's whole size is usable
    GiveRoutineBlock(first, 200);
    void* other = TakeRoutineBlock(40);
    EXPECT_NE(other, first) << "another class";
    void* again = TakeRoutineBlock(250);
    EXPECT_EQ(again, first) << "the same class of 64 bytes";
    GiveRoutineBlock(again, 250);
    GiveRoutineBlock(other, 40);

    void* large = TakeRoutineBlock(64 * 1024);
    std::memset(large, 0, 64 * 1024);
    GiveRoutineBlock(large, 64 * 1024);
    GiveRoutineBlock(nullptr, 100);

    // Many at once: each distinct, all handed back (the bound frees the surplus).
    std::vector<void*> blocks;
    for (int i = 0; i < 200; ++i) blocks.push_back(TakeRoutineBlock(120));
    for (std::size_t i = 1; i < blocks.size(); ++i) EXPECT_NE(blocks[i], blocks[i - 1]);
    for (void* block : blocks) GiveRoutineBlock(block, 120);
}

}  // namespace
