/*
 * Serves a request from the first source that has a chunk: the size class's list of freed chunks,
 * the rest of its current block, or a new block cut from a region. Free pushes the chunk on the
 * list of the class worked out from size, so a wrong size would hand it out later as a chunk of
 * another length. Sizes above MaxSize bypass the pool both ways.
 */
#include "engine/core/ObjectPool.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace eng::detail {

void* ObjectPool::Allocate(size_t size) {
    if (size == 0) size = 1;
    if (size > MaxSize) return ::operator new(size);
    SizeClass& sizeClass = _classes[ClassOf(size)];
    if (FreeChunk* chunk = sizeClass.free) {
        sizeClass.free = chunk->next;
        return chunk;
    }
    // 40 bytes fall in class 2 and take 48; a block holds 1365 of these and its last 16 bytes stay
    // unused.
    const size_t chunkSize = (ClassOf(size) + 1) * Granule;
    if (static_cast<size_t>(sizeClass.end - sizeClass.next) < chunkSize) {
        sizeClass.next = NewBlock();
        sizeClass.end = sizeClass.next + BlockSize;
    }
    void* chunk = sizeClass.next;
    sizeClass.next += chunkSize;
    return chunk;
}

std::byte* ObjectPool::NewBlock() {
    // Both pointers start null, so the first call lands here too. A region is used up after
    // exactly 32 blocks.
    if (_regionNext == _regionEnd) {
        void* region = std::aligned_alloc(RegionSize, RegionSize);
        if (!region) throw std::bad_alloc();
#if defined(__linux__)
        // Where the system allows it, one page table entry maps the whole region.
        madvise(region, RegionSize, MADV_HUGEPAGE);
#endif
        _regions.emplace_back(static_cast<std::byte*>(region));
        _regionNext = _regions.back().get();
        _regionEnd = _regionNext + RegionSize;
    }
    std::byte* block = _regionNext;
    _regionNext += BlockSize;
    return block;
}

void ObjectPool::Free(void* chunk, size_t size) noexcept {
    if (!chunk) return;
    if (size == 0) size = 1;
    if (size > MaxSize) {
        ::operator delete(chunk);
        return;
    }
    SizeClass& sizeClass = _classes[ClassOf(size)];
    // The link is written into the freed chunk itself, over the object's old bytes.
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
