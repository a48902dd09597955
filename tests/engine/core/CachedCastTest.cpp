// The remembered casts: the same answers as dynamic_cast, for every class and every place a base
// can sit in an object, also when many classes share the cache.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/CachedCast.h"

namespace {

struct Base {
    virtual ~Base() = default;
};
struct Extra {
    virtual ~Extra() = default;
    int extra = 7;
};
struct Left : Base {
    int left = 1;
};
struct Both : Extra, Left {}; // Left's part is not at the start of the object
struct Twice : Left, Extra {};
// Base twice, through two paths: which one depends on the pointer given.
struct PathA : Base {
    int a = 2;
};
struct PathB : Base {
    int b = 3;
};
struct Diamond : PathA, PathB {};

template <int N> struct Many : Base {};

template <class T, class B> void ExpectSameAsDynamicCast(B* p) {
    for (int round = 0; round < 2; ++round) // worked out, then remembered
        EXPECT_EQ(eng::CachedCast<T>(p), dynamic_cast<T*>(p)) << "round " << round;
}

} // namespace

TEST(CachedCastTest, GivesWhatDynamicCastGives) {
    Both both;
    Twice twice;
    Left left;
    Base* fromBoth = &both;
    ExpectSameAsDynamicCast<Left>(fromBoth);
    ExpectSameAsDynamicCast<Both>(fromBoth);
    ExpectSameAsDynamicCast<Extra>(fromBoth); // a cross cast
    ExpectSameAsDynamicCast<Twice>(fromBoth);
    ExpectSameAsDynamicCast<Extra>(static_cast<Base*>(&twice));
    ExpectSameAsDynamicCast<Extra>(static_cast<Base*>(&left));
    ExpectSameAsDynamicCast<const Left>(static_cast<const Base*>(&both));
    EXPECT_EQ(eng::CachedCast<Extra>(fromBoth)->extra, 7);
    EXPECT_EQ(eng::CachedCast<Left>(static_cast<Base*>(nullptr)), nullptr);

    Diamond diamond;
    Base* viaA = static_cast<PathA*>(&diamond);
    Base* viaB = static_cast<PathB*>(&diamond);
    ExpectSameAsDynamicCast<PathA>(viaA);
    ExpectSameAsDynamicCast<PathB>(viaB);
    ExpectSameAsDynamicCast<PathB>(viaA);
    ExpectSameAsDynamicCast<PathA>(viaB);
    EXPECT_EQ(eng::CachedCast<PathB>(viaB)->b, 3);
}

TEST(CachedCastTest, ManyClassesSharingTheCacheStayRight) {
    std::vector<std::unique_ptr<Base>> objects;
    [&]<int... N>(std::integer_sequence<int, N...>) { (objects.push_back(std::make_unique<Many<N>>()), ...); }
    (std::make_integer_sequence<int, 100>{});
    objects.push_back(std::make_unique<Left>());
    for (int round = 0; round < 3; ++round)
        for (const auto& object : objects) {
            EXPECT_EQ(eng::CachedCast<Many<42>>(object.get()), dynamic_cast<Many<42>*>(object.get()));
            EXPECT_EQ(eng::CachedCast<Left>(object.get()), dynamic_cast<Left*>(object.get()));
        }
    const std::shared_ptr<Base> shared = std::make_shared<Left>();
    const std::shared_ptr<Left> cast = eng::CachedPointerCast<Left>(shared);
    EXPECT_EQ(cast.get(), dynamic_cast<Left*>(shared.get()));
    EXPECT_EQ(shared.use_count(), 2) << "shares ownership";
}
