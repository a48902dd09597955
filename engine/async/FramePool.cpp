#include "engine/async/FramePool.h"

#include <array>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THAW_FRAME_POOL_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(THAW_FRAME_POOL_ASAN)
#include <sanitizer/asan_interface.h>
#define THAW_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define THAW_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define THAW_POISON(address, size) ((void)(address), (void)(size))
#define THAW_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace eng::async::detail {
namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t ClassCount = LargestPooledFrame / Granule;
// Blocks carved from one heap allocation at a time.
constexpr std::size_t BlocksPerChunk = 64;

struct FreeBlock {
    FreeBlock* next;
};

// The free blocks of each size class. A free block holds only the link to the next one; the rest
// of it is poisoned in sanitizer builds, so a flow that touches its frame after the end is caught.
class Pool {
public:
    void* Allocate(std::size_t size) {
        const std::size_t index = (size - 1) / Granule;
        FreeBlock* block = _free[index];
        if (!block) block = Carve(index);
        THAW_UNPOISON(block, (index + 1) * Granule);
        _free[index] = block->next;
        return block;
    }
    void Free(void* frame, std::size_t size) noexcept {
        const std::size_t index = (size - 1) / Granule;
        auto* block = static_cast<FreeBlock*>(frame);
        block->next = _free[index];
        _free[index] = block;
        THAW_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                    (index + 1) * Granule - sizeof(FreeBlock));
    }

private:
    FreeBlock* Carve(std::size_t index) {
        const std::size_t blockSize = (index + 1) * Granule;
        // Never freed: the blocks are reused for the life of the program.
        char* chunk = static_cast<char*>(::operator new(blockSize* BlocksPerChunk));
        // Linked so that the lowest address is handed out first.
        FreeBlock* head = nullptr;
        for (std::size_t i = BlocksPerChunk; i-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
            block->next = head;
            head = block;
            THAW_POISON(chunk + i * blockSize + sizeof(FreeBlock), blockSize - sizeof(FreeBlock));
        }
        return head;
    }

    std::array<FreeBlock*, ClassCount> _free{};
};

Pool& ThePool() {
    // Never destroyed: frames of flows still suspended at exit may be freed after static destructors.
    static Pool* pool = new Pool();
    return *pool;
}

} // namespace

void* AllocateFrame(std::size_t size) {
    if (size == 0 || size > LargestPooledFrame) return ::operator new(size);
    return ThePool().Allocate(size);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > LargestPooledFrame) {
        ::operator delete(frame);
        return;
    }
    ThePool().Free(frame, size);
}

} // namespace eng::async::detail
