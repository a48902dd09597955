/*
 * Serves each request from its size class: first the freed chunks, then the untouched rest of the
 * newest block, then a fresh block. Free must get the same size as Allocate, since the size alone
 * picks the class or, above MaxSize, the global allocator.
 */
#include "engine/scene/ObjectPool.h"

#include <new>

namespace eng::detail {

void* ObjectPool::Allocate(size_t size) {
    // Zero would wrap around in ClassOf and index far outside the array.
    if (size == 0) size = 1;
    if (size > MaxSize) return ::operator new(size);
    SizeClass& sizeClass = _classes[ClassOf(size)];
    if (FreeChunk* chunk = sizeClass.free) {
        sizeClass.free = chunk->next;
        return chunk;
    }
    const size_t chunkSize = (ClassOf(size) + 1) * Granule;
    // Both pointers start null, so a class's first request lands here. Size 40 is class 2 with
    // 48-byte chunks: a block yields 1365, and its last 16 bytes stay unused.
    if (static_cast<size_t>(sizeClass.end - sizeClass.next) < chunkSize) {
        // operator new[] aligns to at least the granule (the default new alignment).
        _blocks.push_back(std::make_unique<std::byte[]>(BlockSize));
        sizeClass.next = _blocks.back().get();
        sizeClass.end = sizeClass.next + BlockSize;
    }
    void* chunk = sizeClass.next;
    sizeClass.next += chunkSize;
    return chunk;
}

void ObjectPool::Free(void* chunk, size_t size) noexcept {
    if (!chunk) return;
    if (size == 0) size = 1;
    if (size > MaxSize) {
        ::operator delete(chunk);
        return;
    }
    SizeClass& sizeClass = _classes[ClassOf(size)];
    sizeClass.free = ::new (chunk) FreeChunk{sizeClass.free};
}

ObjectPool& ObjectPool::Scene() {
    static ObjectPool* const pool = new ObjectPool();
    return *pool;
}

void* NewSceneObject(size_t size) {
    if constexpr (ObjectPool::Pooling())
        return ObjectPool::Scene().Allocate(size);
    else
        return ::operator new(size);
}

void DeleteSceneObject(void* object, size_t size) noexcept {
    if constexpr (ObjectPool::Pooling())
        ObjectPool::Scene().Free(object, size);
    else
        ::operator delete(object);
}

} // namespace eng::detail
