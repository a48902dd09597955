/*
 * Tests the scene components of buildings, furnaces, workstations and beds, checking what they
 * write to entities and what they show. BuildingsWorld makes the entities by hand and gives each
 * scene object a key provider; an object and its entity belong together only because they carry
 * the same key string. Components that work with entities are injected from the world's container,
 * and world frames let the simulation answer their requests. Parts that need no entities run on a
 * plain SceneFixture, where frames mainly let destroyed objects go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/systems/manufactureview/ReadyToProcessManufactures.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/location/buildings/AnimatorParticlePlayer.h"
#include "game/location/buildings/BuildingLevelHandler.h"
#include "game/location/buildings/FurnaceHandlers.h"
#include "game/location/buildings/GetEatPositionHandler.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/location/buildings/LocationBuildingPowerHandler.h"
#include "game/location/buildings/LocationManufactureHandler.h"
#include "game/location/buildings/LocationThingHandler.h"
#include "game/location/buildings/MaterialSetters.h"
#include "game/location/buildings/ProceduralAnimatorTransformMover.h"
#include "game/location/buildings/TempBufferIndicator.h"
#include "game/location/buildings/UpgradeHandlers.h"
#include "game/location/buildings/VisibilityHandlers.h"
#include "game/location/places/LocationPlaces.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

namespace game {
namespace {

constexpr const char* Sawmill = "sawmill";
constexpr const char* Furnace = "furnace";

// A location world with hand-made buildings and buffers, and scene objects injected from its
// container.
class BuildingsWorld {
public:
    BuildingsWorld() { world.CreateLocation(); }

    // The building gets nothing but its key. Price, power and burn mode are left to the test,
    // since a missing component is a case of its own in several of them.
    BuildingEntity& AddBuilding(const std::string& key) {
        BuildingEntity& building = *world.c.building.CreateEntity();
        building.Add<KeyComponent>(key);
        return building;
    }
    // A running number gives each buffer its own key, so several can hold the same resource and
    // their counts have to be summed.
    void AddBuffer(const std::string& resource, double count) {
        ResourcesBufferEntity& buffer = *world.c.resourcesBuffer.CreateEntity();
        buffer.Add<ResourcesBufferKey>("buffer-" + std::to_string(++_buffers));
        buffer.Add<ResourceKeyComponent>(resource);
        buffer.Add<ResourcesCountComponent>(count);
    }
    // Keys need not be unique: two objects may ask for the same one, as the workstation test does.
    // The key is set before the object is returned, so it is in place when a component is injected
    // afterwards.
    eng::GameObject& Object(const std::string& key) {
        eng::GameObject& object = world.scene.Root(key);
        object.AddComponent<InstanceKeyProvider>().key = key;
        return object;
    }
    // Injects right after adding, so fields that a test sets on the returned component are filled
    // in after injection. Components under test must therefore not need those fields while being
    // injected.
    template <class T> T& Injected(eng::GameObject& object) {
        T& component = object.AddComponent<T>();
        world.container.Inject(component);
        return component;
    }
    // Returns copies of the upgrade requests waiting at this moment, skipping other task requests.
    // The copies stay valid when the simulation consumes the request entities.
    [[nodiscard]] std::vector<RequestBuildingUpgradeComponent> Requests() const {
        std::vector<RequestBuildingUpgradeComponent> requests;
        for (TaskRequestEntity* request : world.c.taskRequest.GetEntities())
            if (request->Has<RequestBuildingUpgradeComponent>())
                requests.push_back(request->Get<RequestBuildingUpgradeComponent>());
        return requests;
    }

    test::LocationWorld world;

private:
    int _buffers = 0;
};

TEST(BuildingLevelHandlerTest, AllowsTheUpgradeFromTheFirstTickWhenTheBuffersHoldThePrice) {
    struct Case {
        double first;
        double second;
        bool allowed;
    };
    // The price is 10: 4.5 + 5.5 meets it exactly and is enough, while 4.5 + 5.4 = 9.9 is not.
    // Neither buffer could pay alone, so the sum is what counts.
    for (const Case& c : {Case{4.5, 5.5, true}, Case{4.5, 5.4, false}}) {
        BuildingsWorld w;
        BuildingEntity& building = w.AddBuilding(Sawmill);
        building.Add<UpgradeDataComponent>(std::make_shared<const BuyData>(BuyData{"gr_wood", 10}));
        w.AddBuffer("gr_wood", c.first);
        w.AddBuffer("gr_wood", c.second);
        // Plenty of another resource must not make up for missing wood.
        w.AddBuffer("gr_stone", 100);
        auto& level = w.Injected<BuildingLevelHandler>(w.Object(Sawmill));

        // Not before the first check, a second after injection.
        EXPECT_FALSE(level.IsAllowedToLevelUp().Value());
        // 50 * 0.016 = 0.8 s is still before the first check. The 20 frames after it bring the
        // total to 1.12 s, just past it.
        w.world.Frames(50, 0.016f);
        EXPECT_FALSE(level.IsAllowedToLevelUp().Value());
        w.world.Frames(20, 0.016f);
        EXPECT_EQ(level.IsAllowedToLevelUp().Value(), c.allowed) << c.first << " + " << c.second;
    }
}

TEST(BuildingLevelHandlerTest, UpgradesOnlyWhenAllowedAndLevelsDownAlways) {
    BuildingsWorld w;
    w.AddBuilding(Sawmill); // no price: allowed from the first tick
    auto& level = w.Injected<BuildingLevelHandler>(w.Object(Sawmill));
    // Until the first check the upgrade is not allowed, so this call leaves no request. Levelling
    // down at the same moment goes through, as it does not depend on the check.
    level.Upgrade();
    EXPECT_TRUE(w.Requests().empty());
    level.LevelDown();
    ASSERT_EQ(w.Requests().size(), 1u);
    EXPECT_EQ(w.Requests()[0].Config.deltaLevel, -1);

    w.world.Frames(70, 0.016f); // the simulation takes the level-down meanwhile
    ASSERT_TRUE(level.IsAllowedToLevelUp().Value());
    // The level-down request has to be gone by now, or the count of one below would include it.
    ASSERT_TRUE(w.Requests().empty());
    level.Upgrade();
    const auto requests = w.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.back().BuildingKey, Sawmill);
    EXPECT_EQ(requests.back().Config.deltaLevel, +1);
    EXPECT_TRUE(requests.back().Config.isImmediately);

    // Opening is the open handlers' work: nothing happens, nothing is logged.
    eng::test::LogCapture log;
    level.Open();
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(BuildingLevelHandlerTest, MissingBuildingIsNeverAllowed) {
    BuildingsWorld w;
    auto& level = w.Injected<BuildingLevelHandler>(w.Object("nowhere"));
    // The object has a key, but no building entity carries it. Calling the check directly avoids
    // the one-second wait and must give false without failing.
    EXPECT_FALSE(level.Check());
}

TEST(LocationBuildingPowerHandlerTest, GivePowerAddsToTheFreePower) {
    BuildingsWorld w;
    BuildingEntity& building = w.AddBuilding(Sawmill);
    building.Add<FreePowerCountComponent>(3);
    auto& power = w.Injected<LocationBuildingPowerHandler>(w.Object(Sawmill));
    power.GivePower(2);
    EXPECT_EQ(building.Get<FreePowerCountComponent>().Value, 5);

    // This building has no free power component at all. Giving power has to add one and count from
    // zero, so the result is 2.
    BuildingEntity& fresh = w.AddBuilding("kitchen");
    w.Injected<LocationBuildingPowerHandler>(w.Object("kitchen")).GivePower(2);
    EXPECT_EQ(fresh.Get<FreePowerCountComponent>().Value, 2);
}

TEST(LocationBuildingHandlerTest, FindsHandlersOnItsObjectThenOnTheRootThenBelowIt) {
    BuildingsWorld w;
    eng::GameObject& object = w.Object(Sawmill);
    auto& handler = object.AddComponent<LocationBuildingHandler>();
    // With no handler on the object and no root set, the lookup gives null.
    EXPECT_EQ(handler.GetHandler<IUpgradeLevelHandler>(), nullptr);

    eng::GameObject& root = w.world.scene.Root("handlers");
    handler.handlersRoot = &root;
    // The handler sits on a child of the root, not on the root itself, so it is found only by
    // searching below.
    eng::GameObject& child = eng::GameObject::Create("eat", &root);
    auto& eat = child.AddComponent<GetEatPositionHandler>();
    EXPECT_EQ(handler.GetHandler<GetEatPositionHandler>(), &eat);
    auto& rootPower = w.Injected<LocationBuildingPowerHandler>(root);
    EXPECT_EQ(handler.GetHandler<IECSLocationBuildingPowerHandler>(), &rootPower);
    // The root already offers a power handler. One on the building's own object takes precedence
    // from here on, so what GetHandler returns depends on what has been added so far.
    auto& ownPower = w.Injected<LocationBuildingPowerHandler>(object);
    EXPECT_EQ(handler.GetHandler<IECSLocationBuildingPowerHandler>(), &ownPower);
    // Nothing in any of the searched places implements this interface, and the answer is null, so
    // callers need to check for it.
    EXPECT_EQ(handler.GetHandler<ILocationQueueProvider>(), nullptr);
}

TEST(LocationBuildingHandlerTest, AClickOpensTheBuildingAndADragEndingOnItDoesNot) {
    BuildingsWorld w;
    // The bus is tied to this world's event buses before anything subscribes, so the subscription
    // and the later click meet on the same bus.
    UiInputBus::Initialize(*w.world.eventBuses);
    std::vector<std::string> opened;
    auto subscription = UiInputBus::OnMain<std::string>(LocationBuildingHandler::OpenBuildingEvent)
                            .Subscribe([&opened](const std::string& key) { opened.push_back(key); });

    eng::GameObject& canvas = w.world.scene.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    eng::GameObject& building = eng::GameObject::Create("Building", &canvas);
    eng::test::MakeImageAt(building, {100, 100, 200, 200});
    auto& key = building.AddComponent<InstanceKeyProvider>();
    key.key = Sawmill;
    // The key provider is assigned by hand here, and its key is what the open event carries.
    building.AddComponent<LocationBuildingHandler>().guidProvider = &key;
    eng::EventSystem& events = w.world.scene.Root("EventSystem").AddComponent<eng::EventSystem>();
    w.world.Frame(0);

    events.PointerDown(0, {200, 200});
    events.PointerUp(0, {200, 200});
    EXPECT_EQ(opened, std::vector<std::string>{Sawmill});

    // Pressed on the building, dragged away and back: a drag, not a tap.
    events.PointerDown(0, {150, 150});
    events.PointerMove(0, {600, 600});
    // The finger returns to within 10 units of the press on each axis. Comparing only the press
    // and release positions would take this for a tap, so the excursion to (600, 600) has to be
    // remembered.
    events.PointerMove(0, {160, 160});
    events.PointerUp(0, {160, 160});
    // Pressed elsewhere and released on the building.
    events.PointerDown(0, {700, 700});
    events.PointerMove(0, {200, 200});
    events.PointerUp(0, {200, 200});
    // Still the one entry from the real tap; neither of the two gestures above added another.
    EXPECT_EQ(opened.size(), 1u);
}

TEST(BuildingUpgradeWithModelHandlerTest, SwapsTheModelForLevelsOfItsTableOnly) {
    eng::test::SceneFixture f;
    eng::test::ScopedTemplate model("test/model", [](eng::GameObject& o) { o.SetName("model"); });
    eng::GameObject& building = f.Root("building");
    auto& animator = building.AddComponent<eng::Animator>();
    auto& handler = building.AddComponent<BuildingUpgradeWithModelHandler>();
    handler.animator = &animator;
    handler.root = &building;
    // The position in this table is the level: level 1 uses the second entry and its trigger
    // "start1". With three entries the valid levels are 0 to 2.
    for (const char* trigger : {"start0", "start1", "start2"})
        handler.upgradeConfig.Upgrades.push_back({TemplateReference("test/model"), trigger});

    eng::GameObject* previous = nullptr;
    for (int level = 0; level < 3; ++level) {
        handler.Process(level);
        ASSERT_NE(handler.CurrentModel(), nullptr);
        // The replaced model lives until the end of the frame, so both objects exist at this point
        // and the new one cannot have been given the old one's address.
        EXPECT_NE(handler.CurrentModel(), previous);
        EXPECT_TRUE(animator.GetBool("start" + std::to_string(level)));
        previous = handler.CurrentModel();
        f.Frame();
        EXPECT_EQ(building.Children().size(), 1u) << "the old model goes at the end of the frame";
    }
    // Levels 3 and -1 lie just outside the table on either side. The current model must stay,
    // neither removed nor built again.
    handler.Process(3);
    handler.Process(-1);
    EXPECT_EQ(handler.CurrentModel(), previous);
}

TEST(BuildingReadyForUpgradeHandlerTest, SetsTheDefaultTriggerAndTheBaseIgnoresCalls) {
    eng::test::SceneFixture f;
    eng::GameObject& building = f.Root("building");
    auto& animator = building.AddComponent<eng::Animator>();
    auto& ready = building.AddComponent<BuildingReadyForUpgradeHandler>();
    ready.animator = &animator;
    // The trigger name is not set in this test, so a building set up without one relies on this
    // default. The second argument of Process then switches it on or off.
    EXPECT_EQ(ready.upgradeTrigger, "ready_for_upgrade");
    ready.Process(1, true);
    EXPECT_TRUE(animator.GetBool("ready_for_upgrade"));
    ready.Process(1, false);
    EXPECT_FALSE(animator.GetBool("ready_for_upgrade"));
    building.AddComponent<BaseBuildingReadyForUpgradeHandler>().Process(1, true); // nothing to see
}

TEST(MaterialSettersTest, ColourByIdAndFloatOnTheRenderersOwnMaterial) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("part");
    auto& image = object.AddComponent<eng::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 1});
    auto& colour = object.AddComponent<MaterialColorInstallHandler>();
    colour.meshRenderer = &image;
    colour.colors = {{1, {1, 0, 0, 1}}, {2, {0, 1, 0, 1}}};
    // No colour is listed for id 7, so the image keeps the one it had.
    colour.ApplyMaterial(7);
    EXPECT_EQ(image.GetColor(), (eng::Color{0.1f, 0.2f, 0.3f, 1}));
    colour.ApplyMaterial(2);
    EXPECT_EQ(image.GetColor(), (eng::Color{0, 1, 0, 1}));
    // Before the inspector's first apply the stored value holds; after it the new one is kept.
    colour.value = 1;
    // Shows the colour of the stored 1 and not of the 2 passed in. Once ApplyValueFromInspector
    // has run, the same call stores and shows 2.
    colour.SetValue(2);
    EXPECT_EQ(image.GetColor(), (eng::Color{1, 0, 0, 1}));
    colour.ApplyValueFromInspector();
    colour.SetValue(2);
    EXPECT_EQ(colour.value, 2);
    EXPECT_EQ(image.GetColor(), (eng::Color{0, 1, 0, 1}));

    auto shared = std::make_shared<eng::Material>("shared");
    auto& renderer = object.AddComponent<eng::SpriteRenderer>();
    renderer.SetSharedMaterial(shared);
    auto& glow = object.AddComponent<MaterialFloatHandler>();
    glow.meshRenderer = &renderer;
    glow.propertyName = "Glow";
    glow.ApplyMaterial(0.75f);
    // The value has to land on a material that belongs to this renderer. Writing into the shared
    // one would change every other renderer that uses it, so the original must not even gain the
    // property.
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat("Glow"), 0.75f);
    EXPECT_FALSE(shared->HasProperty("Glow"));
}

TEST(FurnaceHandlersTest, StepperMovesAlongThePriorityFromTheModeInForce) {
    struct Case {
        std::optional<FurnaceMode> actual;
        int delta;
        std::optional<FurnaceMode> requested; // none: no request
    };
    // The order of this list defines up and down, not the numeric values of the enum.
    const std::vector<FurnaceMode> priority{FurnaceMode::None, FurnaceMode::Mode1, FurnaceMode::Mode2};
    for (const Case& c :
         {Case{FurnaceMode::Mode1, +1, FurnaceMode::Mode2}, Case{FurnaceMode::Mode1, -1, FurnaceMode::None},
          Case{FurnaceMode::Mode2, +1, std::nullopt}, Case{FurnaceMode::None, -1, std::nullopt}}) {
        BuildingsWorld w;
        BuildingEntity& furnace = w.AddBuilding(Furnace);
        // The mode in force and the requested mode are separate components. The stepper reads this
        // one and writes FurnaceBurnModeComponent, so the presence of the latter tells whether a
        // request was made.
        furnace.Add<ActualBurnModeComponent>(*c.actual);
        eng::GameObject& object = w.Object(Furnace);
        auto& stepper = w.Injected<TempFireLevelHandler>(object);
        stepper.temp_priority = priority;
        stepper.instanceGuidProvider = object.GetComponent<InstanceKeyProvider>();
        c.delta > 0 ? stepper.Up() : stepper.Down();
        if (c.requested) {
            ASSERT_TRUE(furnace.Has<FurnaceBurnModeComponent>());
            EXPECT_EQ(furnace.Get<FurnaceBurnModeComponent>().Value, *c.requested);
        } else {
            // At either end of the list a step must leave no request at all, not one for the mode
            // already in force.
            EXPECT_FALSE(furnace.Has<FurnaceBurnModeComponent>());
        }
    }
    // A mode missing from the list: up takes the first entry, down changes nothing.
    BuildingsWorld w;
    BuildingEntity& furnace = w.AddBuilding(Furnace);
    furnace.Add<ActualBurnModeComponent>(FurnaceMode::Mode2);
    eng::GameObject& object = w.Object(Furnace);
    auto& stepper = w.Injected<TempFireLevelHandler>(object);
    // Mode2 is in force but not listed. It behaves as if it stood just before the first entry: a
    // step up lands on None, and a step down has nowhere to go.
    stepper.temp_priority = {FurnaceMode::None, FurnaceMode::Mode1};
    stepper.instanceGuidProvider = object.GetComponent<InstanceKeyProvider>();
    stepper.Down();
    EXPECT_FALSE(furnace.Has<FurnaceBurnModeComponent>());
    stepper.Up();
    EXPECT_EQ(furnace.Get<FurnaceBurnModeComponent>().Value, FurnaceMode::None);
}

// Counts its plays and stops.
class CountingParticles final : public BaseParticleHandler {
public:
    void Play() override { ++plays; }
    void Stop() override { ++stops; }
    void Clear() override { ++clears; }
    // Counters and not flags, so a repeated play or stop for the same mode would be noticed.
    int plays = 0;
    int stops = 0;
    int clears = 0;
};

TEST(FurnaceHandlersTest, TheFurnaceViewShowsTheModeInForceFromItsCreationOn) {
    BuildingsWorld w;
    BuildingEntity& furnace = w.AddBuilding(Furnace);
    furnace.Set<FurnaceComponent>(true);
    // This is only the requested mode. The view is driven by the mode in force, which the
    // simulation sets during the next frame.
    furnace.Add<FurnaceBurnModeComponent>(FurnaceMode::Mode1);
    eng::GameObject& building = w.Object(Furnace);
    eng::GameObject& place = w.Object("stoker");
    eng::GameObject& shown = eng::GameObject::Create("shown", &place);
    auto& view = place.AddComponent<LocationFurnaceViewHandler>();
    auto& renderer = place.AddComponent<eng::SpriteRenderer>();
    view.lightMaterial = &renderer;
    auto& mode1 = eng::GameObject::Create("mode1", &place).AddComponent<CountingParticles>();
    auto& mode2 = eng::GameObject::Create("mode2", &place).AddComponent<CountingParticles>();
    // Each entry ties a mode to its particles, its glow value and the name of a picture. Modes
    // without an entry are possible, and None is one of them here.
    view.elements = {{FurnaceMode::Mode1, &mode1, 0.5f, {}}, {FurnaceMode::Mode2, &mode2, 1.0f, {}}};
    auto& handler = w.Injected<LocationFurnaceHandler>(place);
    handler.buildingGuidProvider = building.GetComponent<InstanceKeyProvider>();
    handler.viewRoot = &shown;
    handler.viewHandler = &view;

    w.world.Frame(0.016f); // the simulation puts Mode1 in force
    const auto manufactureView = handler.ManufactureView();
    // The view is created once and then handed out again. Otherwise setting visibility on one copy
    // at the end of the test would not reach the object shown.
    EXPECT_EQ(handler.ManufactureView(), manufactureView);
    EXPECT_FALSE(shown.ActiveSelf());
    EXPECT_EQ(mode1.plays, 1);
    // Entering a mode also stops the particles of the other entries, even those that never played.
    EXPECT_EQ(mode2.stops, 1);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat(LocationFurnaceViewHandler::FireProperty), 0.5f);

    furnace.Replace<FurnaceBurnModeComponent>(FurnaceMode::Mode2);
    w.world.Frame(0.016f);
    // One play for the new mode and one stop for the old one: the change is applied once, although
    // frames keep running.
    EXPECT_EQ(mode2.plays, 1);
    EXPECT_EQ(mode1.stops, 1);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat(LocationFurnaceViewHandler::FireProperty), 1.0f);
    // No entry for None: the glow keeps its value.
    furnace.Replace<FurnaceBurnModeComponent>(FurnaceMode::None);
    w.world.Frame(0.016f);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat(LocationFurnaceViewHandler::FireProperty), 1.0f);

    // The root was hidden until now and follows this value at once, without a frame.
    manufactureView->IsVisible().SetValue(true);
    EXPECT_TRUE(shown.ActiveSelf());
}

TEST(FurnaceHandlersTest, TheHearthsPictureBurnsOnlyWhileItsFireIsLit) {
    BuildingsWorld w;
    eng::GameObject& object = w.Object("fire");
    auto& view = object.AddComponent<LocationFurnaceViewHandler>();
    auto& picture = object.AddComponent<eng::Image>();
    // Starts lit, so the first case with None has to change the picture.
    picture.SetSprite("fire");
    view.picture = &picture;
    // None of these entries has particles, and applying a mode must cope with that.
    view.elements = {{FurnaceMode::Mode1, nullptr, 0.5f, "fire"},
                     {FurnaceMode::Mode2, nullptr, 1.0f, ""},
                     {FurnaceMode::None, nullptr, 0.0f, "fire-unlit"}};
    struct Case {
        FurnaceMode mode;
        const char* sprite;
    };
    // Mode2 names no picture: the one shown stays.
    for (const Case& c : {Case{FurnaceMode::None, "fire-unlit"}, Case{FurnaceMode::Mode1, "fire"},
                          Case{FurnaceMode::None, "fire-unlit"}, Case{FurnaceMode::Mode2, "fire-unlit"}}) {
        // The order of the cases matters. None is applied again just before Mode2, so the picture
        // that stays is "fire-unlit"; right after Mode1, "fire" would have stayed and could be
        // mistaken for a lit Mode2.
        view.Apply(c.mode);
        EXPECT_EQ(picture.Sprite(), c.sprite) << ToString(c.mode);
    }
}

TEST(LocationManufactureHandlerTest, TheViewIsMadeOnceAndTheFirstWorkstationOfAKeyStays) {
    BuildingsWorld w;
    auto workstations = std::make_shared<ManufactureWorkstationTransformProvider>();
    // Bound before the handlers are created, because injection is when they get the provider from
    // the container.
    w.world.container.BindInstance(workstations).As<IManufactureWorkstationTransformProvider>();
    ResourceManufacturerEntity& manufacturer = *w.world.c.resourceManufacturer.CreateEntity();
    manufacturer.Add<KeyComponent>(std::string("worker"));

    std::vector<LocationManufactureHandler*> handlers;
    for (int i = 0; i < 2; ++i) {
        // Both objects carry the key "worker", so they compete for the same workstation entry.
        eng::GameObject& object = w.Object("worker");
        auto& handler = w.Injected<LocationManufactureHandler>(object);
        handler.guidProvider = object.GetComponent<InstanceKeyProvider>();
        handler.workstationTransform = &object.transform();
        handlers.push_back(&handler);
    }
    // The workstation fields were set after injection and no frame has run, so it is asking for
    // the view that registers the transform. The second handler is asked only for this effect, and
    // its transform must not replace the first.
    const auto view = handlers[0]->ManufactureView();
    EXPECT_EQ(handlers[0]->ManufactureView(), view);
    (void)handlers[1]->ManufactureView();
    EXPECT_EQ(workstations->GetWorkstationTransform("worker"), handlers[0]->workstationTransform);
    EXPECT_EQ(workstations->GetWorkstationTransform("elsewhere"), nullptr);

    // Reaches the manufacturer entity through the shared key. Working is a flag on that entity,
    // set here and removed by StopWork.
    handlers[0]->StartWork();
    EXPECT_TRUE(manufacturer.Is<WorkComponent>());
    handlers[0]->StopWork();
    EXPECT_FALSE(manufacturer.Is<WorkComponent>());
}

TEST(AnimatorParticlePlayerTest, EffectsMadeFromTemplatesGoWithThePlayer) {
    eng::test::SceneFixture f;
    eng::test::ScopedTemplate effect("test/effect",
                                     [](eng::GameObject& o) { o.AddComponent<CountingParticles>(); });
    eng::GameObject& other = f.Root("effects-root");
    eng::GameObject& owner = f.Root("building");
    auto& player = owner.AddComponent<AnimatorParticlePlayer>();
    AnimatorParticlePlayer::Data data;
    data.key = "smoke";
    // The effect is created under an object outside the player's own hierarchy, so destroying the
    // player does not take it along by itself. The player has to remove what it made.
    data.root = &other;
    data.asAssetReference = true;
    data.reference = TemplateReference("test/effect");
    player.data.push_back(data);

    player.OnPlay("smoke");
    // A key without an entry creates nothing, so the root still has a single child.
    player.OnPlay("nothing");
    ASSERT_EQ(other.Children().size(), 1u);
    // Looks at the player's own list: push_back stored a copy, and the local data never learns
    // about the created element.
    auto* played = dynamic_cast<CountingParticles*>(player.data[0].spawnedElement.Get());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->plays, 1);

    eng::Destroy(&owner);
    // The destruction shows its effect only after a frame, so the children are checked after this
    // one.
    f.Frame();
    EXPECT_TRUE(other.Children().empty());
}

TEST(ElementViewsTest, ThingAndBedViewsAreMadeOnceAndCarryTheirHandlerWhenOneIsSet) {
    BuildingsWorld w;
    eng::GameObject& stove = w.Object("stove");
    auto& shown = stove.AddComponent<SimpleGameObjectVisibilityHandler>();
    auto& thing = stove.AddComponent<LocationThingHandler>();
    thing.visibilityHandler = &shown;
    const auto view = thing.ThingView();
    EXPECT_EQ(thing.ThingView(), view);
    EXPECT_EQ(view->VisibilityHandlers(), std::vector<IElementVisibilityHandler*>{&shown});
    EXPECT_EQ(thing.View(), &stove);
    // Without a handler the list has to be empty; a null entry in it would reach code that goes
    // through the handlers.
    EXPECT_TRUE(
        w.Object("bare").AddComponent<LocationThingHandler>().ThingView()->VisibilityHandlers().empty());

    eng::GameObject& bedObject = w.Object("bed");
    auto& bed = bedObject.AddComponent<LocationBedHandler>();
    bed.viewHandler = &bedObject.AddComponent<SimpleGameObjectVisibilityHandler>();
    bed.standTransform = &bedObject.transform();
    const auto bedView = bed.BedView();
    EXPECT_EQ(bed.BedView(), bedView);
    EXPECT_EQ(bedView->StandTransform(), &bedObject.transform());
    // No sleep transform was set on this bed, and the view passes that on as null while the stand
    // transform is there.
    EXPECT_EQ(bedView->SleepTransform(), nullptr);
    EXPECT_EQ(bedView->VisibilityHandlers().size(), 1u);
}

TEST(TempBufferIndicatorTest, ShowsTheBuffersResourceAndCountOrDashesWithoutIt) {
    BuildingsWorld w;
    ResourcesBufferEntity& wood = *w.world.c.resourcesBuffer.CreateEntity();
    wood.Add<ResourcesBufferKey>(std::string("wood-buffer"));
    wood.Add<ResourceKeyComponent>(std::string("gr_wood"));
    // Shown with one decimal, so 12.34 becomes 12.3. The whole number 7 further down keeps its
    // decimal and reads 7.0.
    wood.Add<ResourcesCountComponent>(12.34);
    struct Case {
        const char* bufferKey;
        bool injected;
        const char* shown;
    };
    // The first case finds its buffer, the second names one that does not exist, and the third has
    // the right key but was never injected. The last two must show dashes and not fail.
    for (const Case& c : {Case{"wood-buffer", true, "gr_wood:12.3"}, Case{"stone-buffer", true, "--"},
                          Case{"wood-buffer", false, "--"}}) {
        SCOPED_TRACE(std::string(c.bufferKey) + (c.injected ? "" : ", not injected"));
        eng::GameObject& object = w.world.scene.Root("Label");
        auto& indicator =
            c.injected ? w.Injected<TempBufferIndicator>(object) : object.AddComponent<TempBufferIndicator>();
        // The key and the label are set after injection, so the text can only be filled in once a
        // frame runs. A frame of zero length is enough, which shows that the update does not wait
        // for time to pass.
        indicator.bufferKey = c.bufferKey;
        indicator.label = &object.AddComponent<eng::Text>();
        w.world.Frame(0);
        EXPECT_EQ(indicator.label->GetText(), c.shown);
    }
    // The label follows the count from frame to frame.
    eng::GameObject& object = w.world.scene.Root("Following");
    auto& indicator = w.Injected<TempBufferIndicator>(object);
    indicator.bufferKey = "wood-buffer";
    indicator.label = &object.AddComponent<eng::Text>();
    wood.Replace<ResourcesCountComponent>(7.0);
    w.world.Frame(0);
    EXPECT_EQ(indicator.label->GetText(), "gr_wood:7.0");
}

TEST(ProceduralAnimatorTransformMoverTest, MovesAlongItsCurvesAndExtrapolatesPastTheEnds) {
    eng::test::SceneFixture scene;
    eng::GameObject& from = scene.Root("From");
    eng::GameObject& to = scene.Root("To");
    from.transform().SetPosition({0, 0, 0});
    to.transform().SetPosition({10, 20, 30});
    eng::GameObject& moved = scene.Root("Moved");
    auto& mover = scene.Root("Mover").AddComponent<ProceduralAnimatorTransformMover>();
    mover.from = &from.transform();
    mover.to = &to.transform();
    mover.xCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    // The y curve ends at 2, so at factor 1 the object goes to twice the distance, y = 40 where
    // the target is at 20.
    mover.yCurve = eng::AnimationCurve::Linear(0, 0, 1, 2);
    // x and y follow their curves at the factor, z the factor itself, also outside 0..1.
    for (const float factor : {0.5f, 1.5f, -0.5f}) {
        SCOPED_TRACE(factor);
        mover.factor = factor;
        mover.OnDidApplyAnimationProperties();
        // No affected transform is set yet, so the mover moves its own object.
        EXPECT_NEAR(mover.transform().Position().x, 10 * mover.xCurve.Evaluate(factor), 1e-4);
        EXPECT_NEAR(mover.transform().Position().y, 20 * mover.yCurve.Evaluate(factor), 1e-4);
        EXPECT_NEAR(mover.transform().Position().z, 30 * factor, 1e-4);
    }
    mover.factor = 0.5f;
    mover.OnDidApplyAnimationProperties();
    // A fixed number in place of the formula: 20 * (2 * 0.5) = 20, already the target's y at half
    // the factor.
    EXPECT_NEAR(mover.transform().Position().y, 20, 1e-4);
    // With an affected transform, that one moves; a disabled mover moves nothing.
    mover.affectedTransform = &moved.transform();
    mover.factor = 1;
    mover.OnDidApplyAnimationProperties();
    EXPECT_NEAR(moved.transform().Position().y, 40, 1e-4);
    mover.SetEnabled(false);
    // Factor 0 would bring y back to 0 if the disabled mover still acted, so the unchanged 40
    // proves that it does not.
    mover.factor = 0;
    mover.OnDidApplyAnimationProperties();
    EXPECT_NEAR(moved.transform().Position().y, 40, 1e-4);
}

} // namespace
} // namespace game
