/*
 * Checks the seeded random services and the helpers that draw through their shared interface:
 * picking from a list, picking by weight, shuffling, and drawing or interpolating inside a min-max
 * range. Twin services with the same seed are stepped side by side, so the tests rest on equal
 * sequences and not on known numbers. Where the exact draw matters, a fixed source takes the place
 * of a real one and counts the draws. Because a seeded run must repeat, how many draws a helper
 * takes is part of what is checked, not only its result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "game/foundation/random/MinMaxUtils.h"
#include "game/foundation/random/RandomListExtensions.h"
#include "game/foundation/random/RandomService.h"

using namespace game;

namespace {

// Answers a fixed draw and counts how often it was asked.
class FixedRandom final : public IRandomService {
public:
    explicit FixedRandom(float value) : _value(value) {}
    int InitialSeed() const override { return 0; }
    float Value() override {
        ++draws;
        return _value;
    }
    // Answering the minimum makes an index draw land on the first element, whatever the length of
    // the list.
    int Random(int min, int) override {
        ++draws;
        return min;
    }
    float Random(float min, float) override {
        ++draws;
        return min;
    }
    void UpdateSeed(int) override {}
    std::shared_ptr<IRandomService> CreateSubService() override { return nullptr; }
    int draws = 0;

private:
    float _value;
};

struct Weighted final : IWeightable {
    Weighted() = default;
    Weighted(std::string n, float w) : name(std::move(n)), weight(w) {}
    float Weight() const override { return weight; }
    std::string name;
    float weight = 0;
};

} // namespace

TEST(RandomServiceTest, SameSeedSameSequenceAndUpdateSeedRestarts) {
    RandomService a(1234);
    RandomService b(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        const int x = a.Random(0, 1000);
        EXPECT_EQ(x, b.Random(0, 1000));
        EXPECT_FLOAT_EQ(a.Value(), b.Value());
        first.push_back(x);
    }
    a.UpdateSeed(1234);
    // Each round above took an integer and then a float, so the replay must take both as well;
    // without the float the integers compared would come from other places in the sequence.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(a.Random(0, 1000), first[static_cast<size_t>(i)]);
        (void)a.Value();
    }
    EXPECT_EQ(a.InitialSeed(), 1234);
}

TEST(RandomServiceTest, SubServicesAreSeededFromTheParentsSequence) {
    RandomService a(7);
    RandomService b(7);
    auto childA = a.CreateSubService();
    auto childB = b.CreateSubService();
    EXPECT_EQ(childA->InitialSeed(), childB->InitialSeed());
    // The parent moved on by one draw, so it no longer repeats a fresh service of its seed.
    RandomService fresh(7);
    // With 2^30 possible values, two different draws are very unlikely to match by chance.
    EXPECT_NE(a.Random(0, 1 << 30), fresh.Random(0, 1 << 30));
    for (int i = 0; i < 100; ++i) {
        const float f = childA->Random(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 3.0f);
        EXPECT_LT(childA->Value(), 1.0f);
    }
}

TEST(RandomListExtensionsTest, EmptyListsGiveTheDefaultAndOneElementStillDraws) {
    FixedRandom r(0.5f);
    EXPECT_EQ(Random(std::vector<int>{}, r), 0);
    EXPECT_EQ(Random(std::vector<std::shared_ptr<Weighted>>{}, r), nullptr);
    EXPECT_EQ(r.draws, 0);
    // One element leaves nothing to choose, yet a draw is spent; a shortcut here would shift the
    // later results of a seeded sequence.
    EXPECT_EQ(Random(std::vector<int>{42}, r), 42);
    EXPECT_EQ(r.draws, 1);
    eng::Random generator(5);
    GeneratorRandomService onGenerator(generator);
    EXPECT_EQ(Random(std::vector<int>{}, onGenerator), 0);
    EXPECT_EQ(Random(std::vector<int>{9}, onGenerator), 9);
}

TEST(RandomListExtensionsTest, RandomByWeightWalksTheRunningSum) {
    const std::vector<std::shared_ptr<Weighted>> items = {std::make_shared<Weighted>("a", 1),
                                                          std::make_shared<Weighted>("b", 0),
                                                          std::make_shared<Weighted>("c", 3)};
    struct Case {
        float draw;
        const char* expected;
    };
    // The weights 1, 0 and 3 add up to 4 and the draw is scaled by that total. 0.25 gives 1, which
    // the running sum reaches at "a", so the boundary belongs to the earlier item. 0.2501 gives
    // 1.0004, which passes "a" and also "b", whose zero weight leaves the sum at 1, and lands on
    // "c".
    for (const Case& c :
         {Case{0, "a"}, Case{0.1f, "a"}, Case{0.25f, "a"}, Case{0.2501f, "c"}, Case{0.99f, "c"}}) {
        FixedRandom r(c.draw);
        EXPECT_EQ(RandomByWeight(items, r)->name, c.expected) << c.draw;
    }
    // With a total of 0 the scaled draw is 0 too, and the first item already reaches it, so the
    // result is a real element and not a default.
    const std::vector<Weighted> zeros = {{"x", 0}, {"y", 0}};
    FixedRandom r(0.7f);
    EXPECT_EQ(RandomByWeight(zeros, r).name, "x");
    EXPECT_EQ(RandomByWeight(std::vector<std::shared_ptr<Weighted>>{}, r), nullptr);
}

TEST(RandomListExtensionsTest, ShuffleKeepsTheElements) {
    RandomService r(99);
    std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
    Shuffle(v, r);
    // A multiset ignores the order but still notices a lost or doubled element.
    EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    RandomService again(99);
    std::vector<int> w = {1, 2, 3, 4, 5, 6, 7, 8};
    Shuffle(w, again);
    EXPECT_EQ(v, w);
}

TEST(MinMaxUtilsTest, IntegerDrawsIncludeTheMaximum) {
    const MinMaxValue<int> same(2, 2);
    RandomService r(3);
    EXPECT_EQ(MinMaxUtils::Random(same, r), 2);
    const MinMaxValue<int> range(2, 5);
    eng::Random generator(3);
    GeneratorRandomService onGenerator(generator);
    std::set<int> seen;
    // The 800 draws over four values make a missing one practically impossible, and comparing the
    // whole set also rules out a value outside 2 to 5.
    for (int i = 0; i < 400; ++i) {
        seen.insert(MinMaxUtils::Random(range, onGenerator));
        seen.insert(MinMaxUtils::Random(range, r));
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5}));
}

TEST(MinMaxUtilsTest, LerpExtrapolatesNumbersAndClampsColours) {
    // 10 + 1.5 * 10 = 25, so a factor above 1 runs past the maximum, while the colour below stops
    // at its maximum.
    EXPECT_FLOAT_EQ(MinMaxUtils::Lerp(MinMaxValue<float>(10, 20), 1.5f), 25);
    const MinMaxValue<eng::Color> colours({0, 0, 0, 0}, {1, 0.5f, 0.25f, 1});
    EXPECT_EQ(MinMaxUtils::Lerp(colours, 1.5f), (eng::Color{1, 0.5f, 0.25f, 1}));
    const auto v = MinMaxUtils::Lerp(MinMaxValue<eng::Vector3>({0, 0, 0}, {2, 4, 6}), 0.5f);
    EXPECT_EQ(v, (eng::Vector3{1, 2, 3}));
    // The bounds are given in reverse, and the smaller one must still come out as the minimum.
    const ProbabilityMinMaxValue p(0.8f, 0.2f);
    EXPECT_FLOAT_EQ(p.MinValue(), 0.2f);
    EXPECT_FLOAT_EQ(p.MaxValue(), 0.8f);
}

TEST(GeneratorRandomServiceTest, EveryDrawIsTheGeneratorsOwnSoASeededRunRepeatsIt) {
    eng::Random generator(42);
    eng::Random same(42);
    GeneratorRandomService service(generator);
    // Both generators have to be asked in the same order, as one extra draw on either side would
    // break the later comparisons.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(service.Random(-3, 1000), same.RangeInt(-3, 1000));
        EXPECT_EQ(service.Random(2.0f, 3.0f), same.RangeFloat(2.0f, 3.0f));
        const float value = service.Value();
        EXPECT_EQ(value, static_cast<float>(same.NextDouble()));
        EXPECT_LT(value, 1.0f);
    }
    // A child draws on its own, seeded by one draw of the generator.
    const auto child = service.CreateSubService();
    RandomService expected(same.RangeInt(RandomService::SeedMin, RandomService::SeedMaxExclusive));
    EXPECT_EQ(child->Random(0, 1 << 30), expected.Random(0, 1 << 30));
    EXPECT_EQ(service.Random(0, 1 << 30), same.RangeInt(0, 1 << 30)) << "the child took nothing more";

    service.UpdateSeed(7);
    eng::Random seven(7);
    // The draw comes from the caller's own generator, which shows that the service works on that
    // object and not on a copy.
    EXPECT_EQ(generator.RangeInt(0, 1 << 30), seven.RangeInt(0, 1 << 30))
        << "the generator itself is reseeded";
}
