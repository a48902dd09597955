/*
 * Runs location worlds frame by frame to check two effects of a manufacturer's Visible flag: its
 * id enters or leaves the list of ready manufactures, and the view attached to it, if there is
 * one, gets the same value. The flag is set on the entity, a frame carries it over, and only then
 * is the list or the view read. The counting view records its notifications, so a needless change
 * would show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/rx/ReactiveProperty.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "tests/support/LocationWorld.h"

namespace game {
namespace {

// A manufacture view that counts the values written to it.
class CountingManufactureView final : public IManufactureView {
public:
    CountingManufactureView() {
        _subscription = _visible.Subscribe([this](const bool&) { ++notifications; });
    }
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsVisible() override { return _visible; }
    [[nodiscard]] eng::Transform* IndicatorTransform() const override { return nullptr; }
    int notifications = 0; // the first is the value on subscribing

private:
    // Declared before the subscription, so it exists when the constructor subscribes and is
    // destroyed after the subscription is.
    eng::rx::ReactiveProperty<bool> _visible{false};
    eng::rx::Subscription _subscription;
};

ResourceManufacturerEntity& AddManufacturer(test::LocationWorld& world, const std::string& key) {
    ResourceManufacturerEntity& manufacturer = *world.c.resourceManufacturer.CreateEntity();
    manufacturer.Add<KeyComponent>(key);
    return manufacturer;
}

std::vector<int64_t> Listed(const test::LocationWorld& world) {
    const auto& ids = world.readyManufactures->ManufactureIDs();
    std::vector<int64_t> listed;
    for (int i = 0; i < ids.Count(); ++i)
        listed.push_back(ids[i]);
    return listed;
}

TEST(ManufactureViewSystemsTest, AVisibleManufactureIsListedOnceAndLeavesWhenHidden) {
    test::LocationWorld world;
    world.Initialize();
    ResourceManufacturerEntity& manufacturer = AddManufacturer(world, "worker"); // no view: listed anyway
    const int64_t id = manufacturer.GetId().Value;
    world.Frame(0.016f);
    EXPECT_TRUE(Listed(world).empty());

    manufacturer.Set<Visible>(true);
    world.Frames(3, 0.016f);
    EXPECT_EQ(Listed(world), std::vector<int64_t>{id});
    manufacturer.Set<Visible>(false);
    world.Frame(0.016f);
    EXPECT_TRUE(Listed(world).empty());
    // Set and cleared between two runs: its final state only.
    manufacturer.Set<Visible>(true);
    manufacturer.Set<Visible>(false);
    world.Frame(0.016f);
    EXPECT_TRUE(Listed(world).empty());
}

TEST(ManufactureViewSystemsTest, ManufacturesVisibleBeforeTheFirstRunAreReportedOnce) {
    test::LocationWorld world;
    ResourceManufacturerEntity& early = AddManufacturer(world, "early");
    early.Set<Visible>(true);
    ResourceManufacturerEntity& listed = AddManufacturer(world, "listed");
    listed.Set<Visible>(true);
    // Listed by hand before the first frame, so the run finds an id that is already there; it
    // keeps its first place and is not added again.
    world.readyManufactures->MarkAsReady(listed.GetId().Value);
    world.Frames(3, 0.016f);
    EXPECT_EQ(Listed(world), (std::vector<int64_t>{listed.GetId().Value, early.GetId().Value}));
}

TEST(ManufactureViewSystemsTest, TheViewFollowsTheFlagAndIsWrittenOnlyOnADifference) {
    test::LocationWorld world;
    world.Initialize();
    ResourceManufacturerEntity& manufacturer = AddManufacturer(world, "worker");
    auto view = std::make_shared<CountingManufactureView>();
    manufacturer.Add<ManufactureView>(view);
    world.Frames(3, 0.016f);
    EXPECT_FALSE(view->IsVisible().Value());
    // Flag and view both start as false, so the frames have nothing to write: the 1 is the value
    // sent on subscribing. After the flag turns true, three frames add one more notification, not
    // three.
    EXPECT_EQ(view->notifications, 1);

    manufacturer.Set<Visible>(true);
    world.Frames(3, 0.016f);
    EXPECT_TRUE(view->IsVisible().Value());
    EXPECT_EQ(view->notifications, 2);
}

} // namespace
} // namespace game
