#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "engine/core/ObjectPool.h"

namespace {

using eng::detail::ObjectPool;

[[nodiscard]] uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(ObjectPoolTest, ObjectsOfOneSizeLieSideBySideAlignedAndApart) {
    ObjectPool pool;
    std::vector<void*> chunks;
    for (int i = 0; i < 100; ++i) {
        chunks.push_back(pool.Allocate(40));
        (void)pool.Allocate(200); // another size between them takes nothing of theirs
    }
    for (size_t i = 0; i < chunks.size(); ++i) {
        EXPECT_EQ(Address(chunks[i]) % ObjectPool::Granule, 0u);
        std::memset(chunks[i], static_cast<int>(i), 40);
    }
    for (size_t i = 1; i < chunks.size(); ++i)
        EXPECT_EQ(Address(chunks[i]) - Address(chunks[i - 1]), 48u) << i;
    for (size_t i = 0; i < chunks.size(); ++i)
        EXPECT_EQ(static_cast<unsigned char*>(chunks[i])[39], static_cast<unsigned char>(i));
}

TEST(ObjectPoolTest, AFreedChunkGoesToTheNextObjectOfItsSizeOnly) {
    ObjectPool pool;
    void* a = pool.Allocate(64);
    void* b = pool.Allocate(64);
    pool.Free(a, 64);
    void* other = pool.Allocate(32);
    EXPECT_NE(other, a);
    EXPECT_EQ(pool.Allocate(60), a); // same rounded size
    pool.Free(b, 64);
    pool.Free(other, 32);
    EXPECT_EQ(pool.Allocate(64), b);
}

TEST(ObjectPoolTest, ManySizesOverSeveralBlocksNeverShareMemory) {
    ObjectPool pool;
    struct Live {
        unsigned char* p;
        size_t size;
    };
    std::vector<Live> live;
    std::set<uintptr_t> starts;
    uint32_t draw = 7;
    for (int step = 0; step < 20000; ++step) {
        draw = draw * 1664525u + 1013904223u;
        if (!live.empty() && draw % 3 == 0) {
            const size_t i = (draw >> 8) % live.size();
            for (size_t k = 0; k < live[i].size; ++k)
                ASSERT_EQ(live[i].p[k], static_cast<unsigned char>(live[i].size)) << step;
            starts.erase(Address(live[i].p));
            pool.Free(live[i].p, live[i].size);
            live[i] = live.back();
            live.pop_back();
            continue;
        }
        // Sizes up to past the largest pooled one, which comes from the global allocator.
        const size_t size = 1 + (draw >> 8) % (ObjectPool::MaxSize + 64);
        auto* p = static_cast<unsigned char*>(pool.Allocate(size));
        ASSERT_TRUE(starts.insert(Address(p)).second) << step;
        std::memset(p, static_cast<unsigned char>(size), size);
        live.push_back({p, size});
    }
    for (const Live& l : live)
        pool.Free(l.p, l.size);
}

// Objects of a type aligned to a cache line start on a line, also when freed chunks are taken
// again, and (where the pool is used) lie side by side like any others of their size.
TEST(ObjectPoolTest, ObjectsAlignedToALineStartOnALine) {
    struct alignas(eng::detail::CacheLine) Lined : eng::detail::InScenePool {
        unsigned char bytes[200];
    };
    static_assert(sizeof(Lined) == 256);
    std::vector<Lined*> objects;
    for (int i = 0; i < 300; ++i) // past one block of the size
        objects.push_back(new Lined());
    for (size_t i = 0; i < objects.size(); i += 2) {
        delete objects[i];
        objects[i] = new Lined();
    }
    for (const Lined* object : objects)
        EXPECT_EQ(Address(object) % eng::detail::CacheLine, 0u);
    if constexpr (ObjectPool::Pooling()) {
        EXPECT_EQ(Address(objects[3]) - Address(objects[1]), 2 * sizeof(Lined));
    }
    for (Lined* object : objects)
        delete object;
}

} // namespace
