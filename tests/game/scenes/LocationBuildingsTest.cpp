// The settlement's buildings in the first location, on the real scenes and content: the built ones
// stand where the scene places them, a tap on the fireplace asks the interface to open it, and the
// location's temperature and available manufactures are published from the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/location/buildings/TemperatureService.h"
#include "game/location/buildings/UpgradeHandlers.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

namespace {

// One string serves three lookups: the building's object among the scene's identifiers, its entity
// in the building context, and the key sent with "open-building". It must therefore match the
// content and the scene exactly, bracketed part included.
const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string Shelter = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
// Where the location's layout puts the fireplace, in screen pixels of the game screen.
const eng::Vector2 FireplacePoint{540, 1010};

class LocationBuildingsTest : public ::testing::Test {
protected:
    // The privacy value is stored before Start so that start-up already finds it. The location
    // exists only after some frames, hence the wait before it is fetched. A failed assertion here
    // keeps the test body from running, so the tests use location without checking it.
    void SetUp() override {
        f.storage->SetInt(TB::PrivacyKey, 1);
        f.game->Start();
        f.Frames(100);
        location = f.LocationContainer();
        ASSERT_NE(location, nullptr);
    }

    // Gives nullptr for a key the scene does not hold, so each test asserts the result before
    // using it. The object belongs to the scene.
    [[nodiscard]] eng::GameObject* Building(const std::string& key) const {
        const auto& identifiers = location->Resolve<ILocationLinksProvider>()->GuidProviders();
        const auto found = identifiers.find(key);
        return found == identifiers.end() ? nullptr : &found->second->gameObject();
    }
    // Only the child's own switch is read, not whether its parents are active. A building with no
    // "Built" child counts as not built.
    [[nodiscard]] static bool Built(const eng::GameObject& building) {
        for (const eng::GameObject* child : building.Children())
            if (child->Name() == "Built") return child->ActiveSelf();
        return false;
    }

    // The mark a bed or thing of a building shows in the building's picture.
    [[nodiscard]] static const eng::GameObject* Marker(const eng::GameObject& building,
                                                       const std::string& name) {
        // A hidden mark is returned too, since the callers compare its active state themselves;
        // nullptr means the picture has no such mark at all. The name is given with its kind, so
        // "Thing shelter-1-stove" looks for "Marker Thing shelter-1-stove".
        for (const eng::GameObject* child : building.Children())
            if (child->Name() == "Built")
                for (const eng::GameObject* marker : child->Children())
                    if (marker->Name() == "Marker " + name) return marker;
        return nullptr;
    }
    // The sprite of the picture the building shows for its level.
    [[nodiscard]] static std::string LevelSprite(const eng::GameObject& building) {
        // A missing handler, picture or image each ends in an empty string, so a broken link in
        // this chain shows up as a failed comparison with the expected sprite and not as a crash.
        const auto* model = building.GetComponent<BuildingUpgradeWithModelHandler>();
        const eng::GameObject* picture = model ? model->CurrentModel() : nullptr;
        const auto* image = picture ? picture->GetComponent<eng::Image>() : nullptr;
        return image ? image->Sprite() : "";
    }
    [[nodiscard]] Contexts& C() const { return location->Resolve<IEcsContext>()->Contexts(); }

    test::GameFixture f;
    // Not owned here: SetUp takes it from the fixture, which is declared first and so outlives it.
    eng::di::Container* location = nullptr;
};

TEST_F(LocationBuildingsTest, BuiltBuildingsShowAndATapOnTheFireplaceAsksToOpenIt) {
    eng::GameObject* fireplace = Building(Fireplace);
    eng::GameObject* sawmill = Building(Sawmill);
    ASSERT_NE(fireplace, nullptr);
    ASSERT_NE(sawmill, nullptr);
    // The fireplace is open from the start; the sawmill is not built yet.
    EXPECT_TRUE(Built(*fireplace));
    EXPECT_FALSE(Built(*sawmill));
    auto* handler = fireplace->GetComponent<LocationBuildingHandler>();
    ASSERT_NE(handler, nullptr);
    // Asks the building's own handler for its level part; the entity checks below then cover the
    // other side, that the same parts were attached to the building's entity.
    EXPECT_NE(handler->GetHandler<IUpgradeLevelHandler>(), nullptr);
    // The linking attached the building's handlers.
    BuildingEntity* entity =
        GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Fireplace);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->Has<LevelHandlerComponent>());
    EXPECT_TRUE(entity->Has<BuildingPowerHandlerComponent>());
    EXPECT_TRUE(entity->Has<BuildingViewComponent>());

    // Every key received is kept, so one tap that asks twice fails the comparison. The list is
    // declared before the subscription that writes to it and is therefore destroyed after it.
    std::vector<std::string> opened;
    auto subscription =
        UiInputBus::OnMain<std::string>("open-building").Subscribe([&opened](const std::string& key) {
            opened.push_back(key);
        });
    eng::EventSystem* events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // Press and release fall on the same point with no frame between them, which makes this a tap
    // and not a drag. The list is checked straight after, so the request has to be sent during the
    // release itself.
    events->PointerDown(0, FireplacePoint);
    events->PointerUp(0, FireplacePoint);
    EXPECT_EQ(opened, std::vector<std::string>{Fireplace});
}

TEST_F(LocationBuildingsTest, TemperatureAndAvailableManufacturesArePublishedFromTheStart) {
    Contexts& contexts = location->Resolve<IEcsContext>()->Contexts();
    LocationEntity* entity = contexts.location.GetLocationEntity();
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->Has<TemperatureLink>());
    // The link must hold the same provider the container hands out; an equal-looking second one
    // would not do.
    EXPECT_EQ(entity->Get<TemperatureLink>().Value, location->Resolve<ITemperatureProvider>());

    // The fireplace's stoker is available from the start of the location.
    ResourceManufacturerEntity* stoker = GetEntityWithKey(contexts.resourceManufacturer, "fireplace-stoker");
    ASSERT_NE(stoker, nullptr);
    ASSERT_TRUE(stoker->Is<Visible>());
    // This set is keyed by the entity's id, not by the name "fireplace-stoker" used to find the
    // entity.
    EXPECT_TRUE(
        location->Resolve<IReadyToProcessManufactures>()->ManufactureIDs().Contains(stoker->GetId().Value));
    ASSERT_TRUE(stoker->Has<ManufactureView>());
    EXPECT_TRUE(stoker->Get<ManufactureView>().Value->IsVisible().Value());
}

TEST_F(LocationBuildingsTest, ABuildingShowsItsLevelsPictureAndTheMarksOfItsVisibleBedsAndThings) {
    eng::GameObject* shelter = Building(Shelter);
    ASSERT_NE(shelter, nullptr);
    BuildingEntity* entity = GetEntityWithKey(C().building, Shelter);
    ASSERT_NE(entity, nullptr);
    // Built, as the build popup builds it; then one level up.
    entity->Set<Visible>(true);
    entity->Replace<UpgradeLevelComponent>(1);
    f.Frames(2);
    EXPECT_TRUE(Built(*shelter));
    EXPECT_EQ(LevelSprite(*shelter), "location/buildings/tent");
    // Compares each bed and thing of the shelter with its mark, in both directions: a shown mark
    // needs a visible element and a hidden one an invisible element. Things are compared but not
    // counted, so the result is the number of bed marks shown.
    const auto marksFollowTheirElements = [&] {
        int shown = 0;
        for (BedEntity* bed : C().bed.GetEntities()) {
            // The context holds the beds of all buildings, so those that refer to another one are
            // passed over.
            if (bed->Get<BuildReferenceComponent>().Key != Shelter) continue;
            const eng::GameObject* marker = Marker(*shelter, "Bed " + bed->Get<KeyComponent>().Value);
            if (!marker) {
                // A fatal assertion cannot be used in a lambda that returns a value, so the
                // failure is recorded and the loop moves on, which also avoids reading the missing
                // mark.
                ADD_FAILURE() << "no mark of " << bed->Get<KeyComponent>().Value;
                continue;
            }
            EXPECT_EQ(marker->ActiveSelf(), bed->Is<Visible>()) << bed->Get<KeyComponent>().Value;
            shown += marker->ActiveSelf() ? 1 : 0;
        }
        for (ThingEntity* thing : C().thing.GetEntities()) {
            if (thing->Get<BuildReferenceComponent>().Key != Shelter) continue;
            const eng::GameObject* marker = Marker(*shelter, "Thing " + thing->Get<KeyComponent>().Value);
            if (!marker) {
                ADD_FAILURE() << "no mark of " << thing->Get<KeyComponent>().Value;
                continue;
            }
            EXPECT_EQ(marker->ActiveSelf(), thing->Is<Visible>()) << thing->Get<KeyComponent>().Value;
        }
        return shown;
    };
    // The count guards against a comparison that agrees only because everything is hidden: four
    // beds show at level 1, and the next level must bring it to six.
    EXPECT_EQ(marksFollowTheirElements(), 4);
    entity->Replace<UpgradeLevelComponent>(2);
    f.Frames(2);
    EXPECT_EQ(LevelSprite(*shelter), "location/buildings/hut");
    EXPECT_EQ(marksFollowTheirElements(), 6);
    // The stove is asked for by name because things are not counted: were it invisible and its
    // mark hidden, the comparison above would still agree.
    const eng::GameObject* stove = Marker(*shelter, "Thing shelter-1-stove");
    ASSERT_NE(stove, nullptr);
    EXPECT_TRUE(stove->ActiveSelf());
}

TEST_F(LocationBuildingsTest, ALevelUpPlaysTheBuildingsUpgradeClipWhoseEventStartsTheLevelUpEffect) {
    eng::GameObject* shelter = Building(Shelter);
    ASSERT_NE(shelter, nullptr);
    BuildingEntity* entity = GetEntityWithKey(C().building, Shelter);
    ASSERT_NE(entity, nullptr);
    entity->Set<Visible>(true);
    entity->Replace<UpgradeLevelComponent>(1);
    // Raising the shelter to level 1 sets off an effect of its own. It has to die out first, or
    // its particles would be taken for those of the second level.
    f.Frames(600); // the first level's own celebration is over
    const auto* animator = shelter->GetComponent<eng::Animator>();
    ASSERT_NE(animator, nullptr);
    const eng::GameObject* effect = nullptr;
    // The effect is a part of the built picture, while the animator that starts it sits on the
    // building's root.
    for (const eng::GameObject* child : shelter->Children())
        if (child->Name() == "Built")
            for (const eng::GameObject* part : child->Children())
                if (part->Name() == "Level up") effect = part;
    ASSERT_NE(effect, nullptr);
    const auto* particles = effect->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The zero is the baseline: only with it does a count above zero further down prove that this
    // level-up caused the burst.
    EXPECT_EQ(particles->ParticleCount(), 0);

    entity->Replace<UpgradeLevelComponent>(2);
    f.Frames(2);
    // Checked after only two frames, while the clip is still playing; once it ends the state would
    // have another name.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("upgrade"));
    // The clip's event comes at 0.4 of its 0.9 s: the effect then bursts.
    f.Frames(30);
    // By now 32 frames have run since the level changed. The count covers living particles only,
    // so a much longer wait could miss the burst, just as the 600 frames above let the first one
    // fade.
    EXPECT_GT(particles->ParticleCount(), 0);
}

} // namespace
