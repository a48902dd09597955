// The settlement's buildings in the first location, on the real scenes and content: the built ones
// stand where the scene places them, a tap on the fireplace asks the interface to open it, and the
// location's temperature and available manufactures are published from the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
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
#include "tests/game/scenes/GameFixture.h"

using namespace game;

namespace {

const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
// Where the location's layout puts the fireplace, in screen pixels of the game screen.
const eng::Vector2 FireplacePoint{540, 1010};

class LocationBuildingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.storage->SetInt(TB::PrivacyKey, 1);
        f.game->Start();
        f.Frames(100);
        location = f.LocationContainer();
        ASSERT_NE(location, nullptr);
    }

    [[nodiscard]] eng::GameObject* Building(const std::string& key) const {
        const auto& identifiers = location->Resolve<ILocationLinksProvider>()->GuidProviders();
        const auto found = identifiers.find(key);
        return found == identifiers.end() ? nullptr : &found->second->gameObject();
    }
    [[nodiscard]] static bool Built(const eng::GameObject& building) {
        for (const eng::GameObject* child : building.Children())
            if (child->Name() == "Built") return child->ActiveSelf();
        return false;
    }

    test::GameFixture f;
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
    EXPECT_NE(handler->GetHandler<IUpgradeLevelHandler>(), nullptr);
    // The linking attached the building's handlers.
    BuildingEntity* entity =
        GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Fireplace);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->Has<LevelHandlerComponent>());
    EXPECT_TRUE(entity->Has<BuildingPowerHandlerComponent>());
    EXPECT_TRUE(entity->Has<BuildingViewComponent>());

    std::vector<std::string> opened;
    auto subscription =
        UiInputBus::OnMain<std::string>("open-building").Subscribe([&opened](const std::string& key) {
            opened.push_back(key);
        });
    eng::EventSystem* events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->PointerDown(0, FireplacePoint);
    events->PointerUp(0, FireplacePoint);
    EXPECT_EQ(opened, std::vector<std::string>{Fireplace});
}

TEST_F(LocationBuildingsTest, TemperatureAndAvailableManufacturesArePublishedFromTheStart) {
    Contexts& contexts = location->Resolve<IEcsContext>()->Contexts();
    LocationEntity* entity = contexts.location.GetLocationEntity();
    ASSERT_NE(entity, nullptr);
    ASSERT_TRUE(entity->Has<TemperatureLink>());
    EXPECT_EQ(entity->Get<TemperatureLink>().Value, location->Resolve<ITemperatureProvider>());

    // The fireplace's stoker is available from the start of the location.
    ResourceManufacturerEntity* stoker = GetEntityWithKey(contexts.resourceManufacturer, "fireplace-stoker");
    ASSERT_NE(stoker, nullptr);
    ASSERT_TRUE(stoker->Is<Visible>());
    EXPECT_TRUE(
        location->Resolve<IReadyToProcessManufactures>()->ManufactureIDs().Contains(stoker->GetId().Value));
    ASSERT_TRUE(stoker->Has<ManufactureView>());
    EXPECT_TRUE(stoker->Get<ManufactureView>().Value->IsVisible().Value());
}

} // namespace
