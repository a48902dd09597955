#pragma once
// The memory of the scene's objects, their components and the reactive values they hold. A crowd's objects
// are made one after another (a colonist's view is a tree of objects with a dozen components) and each frame
// walks them type by type, so each size of object takes its chunks from blocks of its own: objects of one
// size lie side by side, a frame's walk over them reads neighbouring memory rather than a page per object,
// and a freed chunk goes to the next object of its size. The blocks are cut from regions of 2 MB,
// which the system may map as huge pages: a walk over a crowd then misses the address cache far
// less often. The pool's memory lives as long as the pool (the scene's pool, as the process).
// The engine runs on one thread.
//
// Under the address sanitizer every object comes from the global allocator, which checks each one.
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace eng::detail {

class ObjectPool {
public:
    static constexpr size_t Granule = 16;   // sizes are rounded up to it; chunks align to it
    static constexpr size_t MaxSize = 2048; // larger objects come from the global allocator
    static constexpr size_t BlockSize = 64 * 1024;
    static constexpr size_t RegionSize = 2 * 1024 * 1024;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    [[nodiscard]] void* Allocate(size_t size);
    // `size` is the one the chunk was allocated with.
    void Free(void* chunk, size_t size) noexcept;

    // The pool of the scene's objects; never destroyed, so objects freed at exit still find it.
    [[nodiscard]] static ObjectPool& Scene();
    // False under the address sanitizer: Scene()'s callers then use the global allocator.
    static constexpr bool Pooling() {
#if defined(__SANITIZE_ADDRESS__)
        return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        return false;
#else
        return true;
#endif
#else
        return true;
#endif
    }

private:
    struct FreeChunk {
        FreeChunk* next;
    };
    struct SizeClass {
        FreeChunk* free = nullptr;
        std::byte* next = nullptr; // the untouched rest of the class's newest block
        std::byte* end = nullptr;
    };
    static constexpr size_t ClassOf(size_t size) { return (size + Granule - 1) / Granule - 1; }
    [[nodiscard]] std::byte* NewBlock();

    struct FreeRegion {
        void operator()(std::byte* region) const noexcept { std::free(region); }
    };
    std::array<SizeClass, MaxSize / Granule> _classes{};
    std::vector<std::unique_ptr<std::byte, FreeRegion>> _regions;
    std::byte* _regionNext = nullptr;
    std::byte* _regionEnd = nullptr;
};

[[nodiscard]] void* NewSceneObject(size_t size);
void DeleteSceneObject(void* object, size_t size) noexcept;

// A cache line. A type aligned to it (alignas(CacheLine)) has its objects start on a line: what a
// frame reads of it then lies in as few lines as its layout allows.
inline constexpr size_t CacheLine = 64;

// The base of a class whose objects come from the scene's pool (GameObject, Component). An object
// of a type aligned to at most a cache line comes from the pool too: its size is a multiple of its
// alignment, and a size class's chunks lie at multiples of their size from a block's start, which
// is aligned to the block. A type aligned beyond that comes from the global allocator.
struct InScenePool {
    static void* operator new(size_t size) { return NewSceneObject(size); }
    static void operator delete(void* object, size_t size) noexcept { DeleteSceneObject(object, size); }
    static void* operator new(size_t size, std::align_val_t align) {
        return InPool(size, align) ? NewSceneObject(size) : ::operator new(size, align);
    }
    static void operator delete(void* object, size_t size, std::align_val_t align) noexcept {
        if (InPool(size, align))
            DeleteSceneObject(object, size);
        else
            ::operator delete(object, align);
    }

private:
    static constexpr bool InPool(size_t size, std::align_val_t align) {
        const auto bytes = static_cast<size_t>(align);
        return ObjectPool::Pooling() && bytes <= CacheLine && size % bytes == 0 &&
               size <= ObjectPool::MaxSize;
    }
    static_assert(ObjectPool::BlockSize % CacheLine == 0);
};

// The scene's pool as an allocator, for the shared states that each of a crowd's objects has a few
// of (a reactive value's state and its list of watchers).
template <class T> struct SceneAllocator {
    static_assert(alignof(T) <= ObjectPool::Granule);
    using value_type = T;
    SceneAllocator() = default;
    template <class U> SceneAllocator(const SceneAllocator<U>&) noexcept {}
    [[nodiscard]] T* allocate(size_t n) { return static_cast<T*>(NewSceneObject(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { DeleteSceneObject(p, n * sizeof(T)); }
    template <class U> bool operator==(const SceneAllocator<U>&) const noexcept { return true; }
};

} // namespace eng::detail
