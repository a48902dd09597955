#pragma once
// Where the coroutine frames of Task flows live (internal to engine/async).
//
// A frame pump resumes thousands of flows each frame, one after the other; their frames are
// handed out from blocks of one size laid side by side, and a finished flow's block is kept for
// the next flow of that size, so that starting flows does not go to the heap once the game is
// warm and the flows started together stay close in memory. Frames larger than the largest class
// go to the heap. One thread, like the rest of the async layer; blocks are never given back.
#include <cstddef>

namespace eng::async::detail {

// The largest frame kept in the pool; larger ones are plain heap allocations.
inline constexpr std::size_t LargestPooledFrame = 1024;

[[nodiscard]] void* AllocateFrame(std::size_t size);
// `size` is the size the frame was allocated with.
void FreeFrame(void* frame, std::size_t size) noexcept;

} // namespace eng::async::detail
