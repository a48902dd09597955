// The buy-permission table with its permission components, and the build-popup opener on the
// places of buildings not built yet, over a location entity world.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/ui/indicators/building/AllowToBuyBuildingsHandle.h"
#include "game/ui/indicators/building/BuildBuildingPopupOpenHandler.h"
#include "game/ui/indicators/building/OpenAfterHouseLevel.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"

namespace game {
namespace {

// A rule the test sets.
class HandRule final : public CanBuyBuildHandler {
public:
    // Read again at every check, so a test can flip it while the component runs.
    bool allowed = true;

protected:
    [[nodiscard]] bool CheckAvailable() override { return allowed; }
};

class BuildGatingTest : public ::testing::Test {
protected:
    BuildGatingTest() {
        // Comes before the subscription below, which goes through the same bus.
        UiInputBus::Initialize(*w.world.eventBuses);
        // Bound before Rule or Opener injects anything, so the components write to the very table
        // that Entry reads.
        w.world.container.BindInstance(table).As<IAllowToBuyBuildingsHandle>();
        UiInputBus::OnMain<std::string>("open-build-popup")
            .Subscribe([this](const std::string& key) { sent.push_back(key); })
            .AddTo(listening);
    }
    // Keeps three answers apart: no entry at all, an entry that refuses and an entry that allows.
    // A plain bool would merge the first two.
    [[nodiscard]] std::optional<bool> Entry(const std::string& key) const {
        bool value = false;
        if (!table->AllowedToByBuildings().TryGetValue(key, value)) return std::nullopt;
        return value;
    }
    HandRule& Rule(const std::string& key, bool allowed) {
        auto& rule = w.world.scene.Root("Rule " + key).AddComponent<HandRule>();
        rule.buildingId = key;
        rule.allowed = allowed;
        // Injected only after the key is set. The tests find the entry under that key before any
        // frame has run, so it has to be written here.
        w.world.container.Inject(rule);
        return rule;
    }
    BuildBuildingPopupOpenHandler& Opener(const std::string& key) {
        auto& opener = w.world.scene.Root("Place " + key).AddComponent<BuildBuildingPopupOpenHandler>();
        opener.buildID = key;
        w.world.container.Inject(opener);
        return opener;
    }
    // Sixty frames per second, rounded to the nearest frame: 0.9 s makes 54 frames and 0.2 s makes
    // 12.
    void Seconds(float s) { w.world.Frames(static_cast<int>(s * 60 + 0.5f), 1.0f / 60); }

    test::IndicatorWorld w;
    std::shared_ptr<AllowToBuyBuildingsHandle> table = std::make_shared<AllowToBuyBuildingsHandle>();
    std::vector<std::string> sent;
    // Declared last and so destroyed first, which ends the subscription before the vector it
    // appends to.
    eng::rx::CompositeDisposable listening;
};

TEST_F(BuildGatingTest, PermissionIsFalseForTheFirstSecondThenFollowsItsRuleAndFalseAgainAtTheEnd) {
    HandRule& kitchen = Rule("kitchen", true);
    Rule("hostel", false);
    EXPECT_EQ(Entry("kitchen"), false);
    EXPECT_EQ(Entry("sawmill"), std::nullopt) << "no component, no entry";
    // The rule allows from the start, yet the entry still refuses at 0.9 s and turns true by 1.1
    // s. The hostel stays false because its own rule refuses.
    Seconds(0.9f);
    EXPECT_EQ(Entry("kitchen"), false);
    Seconds(0.2f);
    EXPECT_EQ(Entry("kitchen"), true);
    EXPECT_EQ(Entry("hostel"), false);
    // A rule that changes is seen within a second.
    kitchen.allowed = false;
    Seconds(1);
    EXPECT_EQ(Entry("kitchen"), false);
    kitchen.allowed = true;
    Seconds(1);
    EXPECT_EQ(Entry("kitchen"), true);
    // Destroying the component leaves its entry behind as false; the key is not removed from the
    // table.
    eng::Destroy(&kitchen.gameObject());
    w.Frame();
    EXPECT_EQ(Entry("kitchen"), false);
}

TEST_F(BuildGatingTest, ATapOnAnUnbuiltPlaceOpensItsBuildPopupADragDoesNotAndABuiltOneRemovesTheOpener) {
    BuildingEntity& kitchen = w.Building("kitchen");
    // Not visible stands for not built yet here; setting it to true further down is what removes
    // the opener.
    kitchen.Set<Visible>(false);
    BuildBuildingPopupOpenHandler& opener = Opener("kitchen");
    // No building has this key, so its tap must send nothing, and the opener must not take the
    // missing building for a finished one.
    BuildBuildingPopupOpenHandler& lost = Opener("nowhere");
    w.Frame();
    eng::PointerEventData tap;
    opener.OnProcessEvent(tap);
    opener.OnProcessEvent(tap);
    eng::PointerEventData drag;
    drag.dragging = true;
    opener.OnProcessEvent(drag);
    lost.OnProcessEvent(tap);
    // Two taps give two messages. The drag and the tap on the place without a building add none.
    EXPECT_EQ(sent, (std::vector<std::string>{"kitchen", "kitchen"}));

    // Weak references, since the objects may be destroyed in the frames that follow and a plain
    // reference could not be asked whether its object still exists.
    const eng::ObjectRef<eng::GameObject> place(&opener.gameObject());
    const eng::ObjectRef<eng::GameObject> waiting(&lost.gameObject());
    kitchen.Set<Visible>(true);
    w.Frame();
    EXPECT_EQ(place.Get(), nullptr) << "gone once the building stands";
    Seconds(1);
    EXPECT_NE(waiting.Get(), nullptr) << "an opener without its building keeps waiting";
}

TEST_F(BuildGatingTest, APlaceOpensAfterAnotherBuildingReachesItsLevelAndShowsItIsForSaleExactlyThen) {
    struct Case {
        const char* name;
        // The last case has a level of 0 that is never used: its building exists, but withLevel is
        // false, so it gets no level component.
        std::optional<int> houseLevel; // none: no such building
        bool withLevel = true;
        bool allowed = false;
    };
    const std::vector<Case> cases = {
        {"house at level 1", 1, true, false},       {"house at level 2", 2, true, true},
        {"house past the level", 3, true, true},    {"no house", std::nullopt, true, false},
        {"house without a level", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table and the world are shared by all the cases, so each gets its own keys;
        // otherwise a house from an earlier case could open a later place.
        const std::string place = std::string("kitchen ") + c.name;
        const std::string house = std::string("house ") + c.name;
        if (c.houseLevel) {
            BuildingEntity& building = *w.world.c.building.CreateEntity();
            building.Add<KeyComponent>(house);
            if (c.withLevel) building.Add<UpgradeLevelComponent>(*c.houseLevel);
        }
        eng::GameObject& object = w.world.scene.Root("Place " + place);
        eng::GameObject& forSale = object.CreateChild("For sale");
        // Starts in the opposite of the expected state, so the check proves that the component
        // switched it. For a house at level 2 it begins inactive and must end active.
        forSale.SetActive(!c.allowed);
        auto& rule = object.AddComponent<OpenAfterHouseLevel>();
        rule.buildingId = place;
        rule.previousBuildingKey = house;
        // Reaching the level is enough: 1 stays closed, while 2 and 3 both open the place.
        rule.neededLevel = 2;
        rule.disableRoot = &forSale;
        w.world.container.Inject(rule);
        // Long enough to get past the first second, during which the entry is false whatever the
        // rule says.
        Seconds(1.1f);
        EXPECT_EQ(Entry(place), c.allowed);
        EXPECT_EQ(forSale.ActiveSelf(), c.allowed);
    }
}

} // namespace
} // namespace game
