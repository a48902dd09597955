#pragma once
// The memory of the scene's objects and components. A crowd's objects are made one after another
// (a colonist's view is a tree of objects with a dozen components) and each frame walks them type
// by type, so each size of object takes its chunks from blocks of its own: objects of one size lie
// side by side, a frame's walk over them reads neighbouring memory rather than a page per object,
// and a freed chunk goes to the next object of its size. The blocks live as long as the process.
// The engine runs on one thread.
//
// Under the address sanitizer every object comes from the global allocator, which checks each one.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace eng::detail {

class ObjectPool {
public:
    static constexpr size_t Granule = 16;   // sizes are rounded up to it; chunks align to it
    static constexpr size_t MaxSize = 2048; // larger objects come from the global allocator
    static constexpr size_t BlockSize = 64 * 1024;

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

    std::array<SizeClass, MaxSize / Granule> _classes{};
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
};

// The class allocation functions of GameObject and Component.
[[nodiscard]] void* NewSceneObject(size_t size);
void DeleteSceneObject(void* object, size_t size) noexcept;

} // namespace eng::detail
