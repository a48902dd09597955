#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/location/linking/LocationLightIdentifier.h"
#include "game/location/linking/LocationLightsProvider.h"
#include "game/location/linking/LocationLinksProvider.h"
#include "game/location/linking/LocationToEcsLinker.h"
#include "game/location/linking/ViewProviders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

// The type is written with its full scope because the method of the same name hides it inside this
// class.
class World final : public IEcsContext {
public:
    ::game::Contexts& Contexts() override { return contexts; }
    ::game::Contexts contexts;
};

// Scene parts a building, workplace, bed or thing object can carry.
class BuildView final : public eng::Component, public ILocationBuildView {
public:
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _none;
    }
    [[nodiscard]] eng::Transform* InfoRoot() const override { return nullptr; }
    [[nodiscard]] const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const override {
        return _upgrades;
    }
    [[nodiscard]] const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const override {
        return _ready;
    }

private:
    // The lists are members because the interface returns references, which must stay valid after
    // the call. They stay empty, so this view brings no handlers of its own.
    std::vector<IElementVisibilityHandler*> _none;
    std::vector<IBuildUpgradeHandler*> _upgrades;
    std::vector<IReadyForUpgradeHandler*> _ready;
};

// Fits a building as well as a workplace, and the tests put it on both. Having no config or work
// state is enough, because linking is checked only by the handler's address.
class ScheduleHandler final : public eng::Component, public ILocationManufactureScheduleHandler {
public:
    [[nodiscard]] const ManufactureScheduleConfigBaseSO* Config() const override { return nullptr; }
    std::shared_ptr<IAIInterruptibleState> GetWorkState(const std::shared_ptr<IBehaviourContext>&,
                                                        int64_t) override {
        return nullptr;
    }
};

// The provider is the scene component, while the view is a separate shared object. Linking stores
// the view on the entity, so a test must set it before Link runs; it is null until then.
class ManufactureViewProvider final : public eng::Component, public IManufactureViewProvider {
public:
    std::shared_ptr<IManufactureView> ManufactureView() override { return view; }
    std::shared_ptr<IManufactureView> view;
};

class BedViewProvider final : public eng::Component, public IBedViewProvider {
public:
    std::shared_ptr<IBedView> BedView() override { return view; }
    std::shared_ptr<IBedView> view;
};

// Unlike the workplace and bed providers, this component is itself what the thing entity receives.
class SitHandler final : public eng::Component, public ITableSitHandler {
public:
    [[nodiscard]] eng::Vector3 Position() const override { return {}; }
    [[nodiscard]] eng::Quaternion Rotation() const override { return eng::Quaternion::Identity(); }
};

class FakeManufactureView final : public IManufactureView {
public:
    eng::rx::ReactiveProperty<bool>& IsVisible() override { return _visible; }
    [[nodiscard]] eng::Transform* IndicatorTransform() const override { return nullptr; }

private:
    eng::rx::ReactiveProperty<bool> _visible{false};
};

class FakeBedView final : public IBedView {
public:
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _none;
    }
    [[nodiscard]] eng::Transform* StandTransform() const override { return nullptr; }
    [[nodiscard]] eng::Transform* SleepTransform() const override { return nullptr; }

private:
    std::vector<IElementVisibilityHandler*> _none;
};

class LinkerFixture : public ::testing::Test {
protected:
    // Setting the location creates the entity that later receives the lights. The four other
    // entities get distinct keys, so a part attached to the wrong one would show.
    LinkerFixture() {
        world->contexts.location.SetLocation(true);
        building = world->contexts.building.CreateEntity();
        building->Add<KeyComponent>(std::string("building"));
        manufacturer = world->contexts.resourceManufacturer.CreateEntity();
        manufacturer->Add<KeyComponent>(std::string("worker"));
        bed = world->contexts.bed.CreateEntity();
        bed->Add<KeyComponent>(std::string("bed"));
        thing = world->contexts.thing.CreateEntity();
        thing->Add<KeyComponent>(std::string("seat"));

        eng::GameObject& lightsObject = f.Root("Lights");
        lights = &lightsObject.AddComponent<location::LocationLightsProvider>();
        eng::GameObject& linksObject = f.Root("Links");
        links = &linksObject.AddComponent<LocationLinksProvider>();
    }

    // The object's name and its key are the same. The identifier is registered by hand, in place
    // of a bake, and this must happen before the directory is first read, because the directory is
    // built once and then kept.
    eng::GameObject& Identified(const std::string& key) {
        eng::GameObject& object = f.Root(key);
        auto& identifier = object.AddComponent<InstanceKeyProvider>();
        identifier.key = key;
        links->guidProviders.push_back(&identifier);
        return object;
    }

    // The providers, the switch and the save handler are all in place before a frame can run, so
    // the linker's start finds them ready. With autoLink off, a test decides itself when to call
    // Link.
    LocationToEcsLinker& AddLinker(bool autoLink) {
        auto& linker = f.Root("Linker").AddComponent<LocationToEcsLinker>();
        linker.locationLightsProvider = lights;
        linker.linksProvider = links;
        linker.TEMP_autoLink = autoLink;
        linker.Construct(saveHandler, world);
        return linker;
    }

    eng::test::SceneFixture f;
    std::shared_ptr<World> world = std::make_shared<World>();
    std::shared_ptr<LocationSaveHandler> saveHandler = std::make_shared<LocationSaveHandler>();
    // These pointers are borrowed from the contexts inside world and are not freed here.
    BuildingEntity* building = nullptr;
    ResourceManufacturerEntity* manufacturer = nullptr;
    BedEntity* bed = nullptr;
    ThingEntity* thing = nullptr;
    location::LocationLightsProvider* lights = nullptr;
    LocationLinksProvider* links = nullptr;
};

TEST_F(LinkerFixture, LinksTwoFramesAfterStartThenLoadsAndLaterSaves) {
    eng::GameObject& object = Identified("building");
    object.AddComponent<BuildView>();
    AddLinker(true);

    // Frame by frame (the start frame's own update counts as the first waited frame): linked after
    // two frames, load asked one frame later, saving two frames after that.
    std::vector<std::string> seen;
    // Each frame adds three marks: L for linked, O for load asked and S for saving allowed. They
    // appear in frames 2, 3 and 5, in that order, so saving cannot begin before a load was asked
    // for. The frames after the fifth show that no mark is taken back.
    for (int frame = 1; frame <= 7; ++frame) {
        f.Frame();
        std::string state;
        state += building->Has<BuildingViewComponent>() ? "L" : "-";
        state += saveHandler->ShouldLoad().Value() ? "O" : "-";
        state += saveHandler->ShouldHandleSave().Value() ? "S" : "-";
        seen.push_back(state);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "L--", "LO-", "LO-", "LOS", "LOS", "LOS"}));
}

TEST_F(LinkerFixture, WithoutAutoLinkNothingIsLinkedAndNothingLoads) {
    Identified("building").AddComponent<BuildView>();
    AddLinker(false);
    // With automatic linking, all three steps are done by the fifth frame, so ten frames leave
    // ample room for one to happen by mistake.
    f.Frames(10);
    EXPECT_FALSE(building->Has<BuildingViewComponent>());
    EXPECT_FALSE(world->contexts.location.GetLocationEntity()->Has<::game::LocationLightsProvider>());
    EXPECT_FALSE(saveHandler->ShouldLoad().Value());
    EXPECT_FALSE(saveHandler->ShouldHandleSave().Value());
}

TEST_F(LinkerFixture, AttachesEachObjectsPartsToTheEntityOfItsKey) {
    eng::GameObject& buildingObject = Identified("building");
    auto& view = buildingObject.AddComponent<BuildView>();
    auto& buildingSchedule = buildingObject.AddComponent<ScheduleHandler>();
    // The workplace object carries two parts that take different paths: the view comes from the
    // provider, while the schedule handler is attached directly.
    eng::GameObject& workerObject = Identified("worker");
    auto& workplace = workerObject.AddComponent<ManufactureViewProvider>();
    workplace.view = std::make_shared<FakeManufactureView>();
    auto& workerSchedule = workerObject.AddComponent<ScheduleHandler>();
    auto& bedProvider = Identified("bed").AddComponent<BedViewProvider>();
    bedProvider.view = std::make_shared<FakeBedView>();
    auto& seat = Identified("seat").AddComponent<SitHandler>();
    // No entity has this key. Link has to pass over the object and still serve the others.
    Identified("nobody").AddComponent<BuildView>();

    // Called directly, with no frame run, so the checks cover linking alone and none of its
    // timing.
    AddLinker(false).Link();

    LocationEntity* location = world->contexts.location.GetLocationEntity();
    // Two types share this name. The one in game is an entity component, and its Value points to
    // the scene component from game::location that the fixture created.
    ASSERT_TRUE(location->Has<::game::LocationLightsProvider>());
    EXPECT_EQ(location->Get<::game::LocationLightsProvider>().Value.get(), lights);
    EXPECT_EQ(building->Get<BuildingViewComponent>().Value.get(), &view);
    EXPECT_EQ(building->Get<ManufactureScheduleHandlerComponent>().Value.get(), &buildingSchedule);
    EXPECT_FALSE(building->Has<LevelHandlerComponent>());
    // The entity holds the view that the provider returned, not the provider itself. The bed below
    // works the same way.
    EXPECT_EQ(manufacturer->Get<ManufactureView>().Value, workplace.view);
    EXPECT_EQ(manufacturer->Get<ManufactureScheduleHandlerComponent>().Value.get(), &workerSchedule);
    EXPECT_EQ(bed->Get<BedViewComponent>().Value, bedProvider.view);
    EXPECT_EQ(thing->Get<SitPlaceHandlerComponent>().Value.get(), &seat);
    // The seat object carries a sit handler but no view, so the thing gets only the component for
    // the part that is there.
    EXPECT_FALSE(thing->Has<ThingViewComponent>());
}

TEST_F(LinkerFixture, DirectoryIsBuiltOnceAndKeepsTheFirstOfADuplicateKey) {
    // Both objects register under the same key, in this order, so the first is the one the
    // directory must keep.
    eng::GameObject& first = Identified("building");
    Identified("building");
    eng::test::LogCapture log;
    const auto& directory = links->GuidProviders();
    // The same address from both calls shows that the directory is kept and handed out by
    // reference, not built anew for each caller.
    EXPECT_EQ(&directory, &links->GuidProviders());
    ASSERT_EQ(directory.size(), 1u);
    EXPECT_EQ(&directory.at("building")->gameObject(), &first);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Duplicate location object key building"));
}

TEST_F(LinkerFixture, BakeCollectsTheScenesIdentifiersIncludingInactiveOnes) {
    eng::GameObject& hidden = f.Root("Hidden");
    hidden.AddComponent<InstanceKeyProvider>().key = "hidden";
    // An ordinary search of the scene may leave out inactive objects. This one must still be
    // found, or an object hidden at bake time would never be linked.
    hidden.SetActive(false);
    eng::GameObject& lamp = f.Root("Lamp");
    lamp.AddComponent<eng::Light>();
    auto& identifier = lamp.AddComponent<LocationLightIdentifier>();
    identifier.key = "lamp";
    // Called after the light was added to the same object, as the last check expects the
    // identifier to return that very light. The key set just before must survive the call.
    identifier.Reset();

    // Nothing was registered by hand in this test, so whatever the providers hold afterwards comes
    // from the bake.
    links->Bake();
    lights->Bake();

    EXPECT_EQ(links->GuidProviders().count("hidden"), 1u);
    ASSERT_EQ(lights->Elements().Count(), 1);
    EXPECT_EQ(lights->Elements()[0]->ID(), "lamp");
    EXPECT_EQ(lights->Elements()[0]->Light(), lamp.GetComponent<eng::Light>());
}

} // namespace
} // namespace game
