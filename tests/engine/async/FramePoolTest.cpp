/*
 * Checks the coroutine frame allocator by its effects: blocks do not overlap, and freed blocks
 * come back for requests of the same size. Callers hand the size back to FreeFrame, so the tests
 * keep it beside each pointer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "engine/async/FramePool.h"

using eng::async::detail::AllocateFrame;
using eng::async::detail::FreeFrame;
using eng::async::detail::LargestPooledFrame;

// Frames of every size get room of their own: writing each whole never touches another.
TEST(FramePoolTest, FramesOfAnySizeDoNotOverlap) {
    struct Frame {
        unsigned char* memory;
        size_t size;
    };
    std::vector<Frame> frames;
    // Nine sizes with 70 copies each keep 630 blocks alive at the same time.
    for (const size_t size : {1u, 16u, 17u, 200u, 232u, 1000u, 1024u, 1025u, 5000u})
        for (int copy = 0; copy < 70; ++copy) {
            auto* memory = static_cast<unsigned char*>(AllocateFrame(size));
            // The fill is the block's index modulo 251, so it fits a byte and repeats only 251
            // blocks later. Two blocks of one size thus differ.
            std::memset(memory, static_cast<int>(frames.size() % 251), size);
            frames.push_back({memory, size});
        }
    // Reading starts after the last block is written, so a later write that spilled into an
    // earlier block shows.
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& frame = frames[i];
        for (size_t byte = 0; byte < frame.size; ++byte)
            ASSERT_EQ(frame.memory[byte], i % 251) << "frame " << i << " of " << frame.size << " bytes";
    }
    for (const Frame& frame : frames)
        FreeFrame(frame.memory, frame.size);
}

TEST(FramePoolTest, AFreedFrameIsHandedOutAgainForTheSameSize) {
    std::set<void*> freed;
    std::vector<void*> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(AllocateFrame(232));
    for (void* frame : frames) {
        FreeFrame(frame, 232);
        freed.insert(frame);
    }
    for (int i = 0; i < 10; ++i) {
        void* again = AllocateFrame(232);
        // Looked up in a set, as the order in which freed blocks return is left open.
        EXPECT_TRUE(freed.count(again)) << "a fresh block while freed ones were waiting";
        frames[i] = again;
    }
    for (void* frame : frames)
        FreeFrame(frame, 232);
    // One byte over the pooled limit must still give usable memory.
    void* large = AllocateFrame(LargestPooledFrame + 1);
    ASSERT_NE(large, nullptr);
    FreeFrame(large, LargestPooledFrame + 1);
}
