/*
 * Checks what the location's picture shows against the entities behind it, in the real first
 * location. The tests change components such as Visible, KeyComponent or UpgradeLevelComponent,
 * run a frame or two, and then read plots, label texts and screen rectangles from the scene
 * objects. The last two tests are about layout: they compare world rectangles to see that
 * colonists and the temperature marker do not cover a building's name or level.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/scenes/LocationPicture.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/FakeWalkers.h"

using namespace game;

namespace {

constexpr const char* SawmillKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";

// The plots the picture shows now, by title.
std::map<std::string, bool> Plots(eng::GameObject& picture) {
    // The map is a snapshot that does not follow later changes, so the tests call Plots again
    // after each frame.
    std::map<std::string, bool> shown;
    for (eng::GameObject* child : picture.Children()) {
        if (child->Name() != "Building") continue;
        // A plot's title is the text on its first child, and its active flag tells whether it
        // shows. Hidden plots are listed too, with false.
        shown[child->Children()[0]->GetComponent<eng::Text>()->GetText()] = child->ActiveSelf();
    }
    return shown;
}

} // namespace

TEST(LocationPictureTest, PlotsShowWhereBuildingsAreNotBuiltYet) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    eng::GameObject* picture = nullptr;
    // The picture is known by its component, not by the name of its root object.
    for (eng::GameObject* root : f.scenes.GetSceneByName("Location-1")->RootObjects())
        if (root->GetComponent<LocationPicture>()) picture = root;
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Children()[0]->Name(), "Ground");

    auto plots = Plots(*picture);
    // Indexing a map with a missing title adds it as false, which would look like a hidden plot,
    // so the number of plots is checked before any is read.
    ASSERT_EQ(plots.size(), 6u);
    // Only the fireplace is open at the start; it is drawn by its own view.
    EXPECT_FALSE(plots["Fireplace"]);
    EXPECT_TRUE(plots["Sawmill"]);

    BuildingEntity* sawmill =
        GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, SawmillKey);
    ASSERT_NE(sawmill, nullptr);
    // Visible is what marks the building as standing here; one frame later its plot must be gone.
    sawmill->Set<Visible>(true);
    f.Frames(1);
    EXPECT_FALSE(Plots(*picture)["Sawmill"]);
    // The plot follows whichever entity holds the building's key, from frame to frame.
    sawmill->Replace<KeyComponent>(std::string("elsewhere"));
    f.Frames(1);
    EXPECT_TRUE(Plots(*picture)["Sawmill"]);
    sawmill->Replace<KeyComponent>(std::string(SawmillKey));
    f.Frames(1);
    EXPECT_FALSE(Plots(*picture)["Sawmill"]);
    // With the entity gone nothing holds the key, and the plot must come back as for a building
    // not yet built. The pointer is not used after this.
    sawmill->Destroy();
    f.Frames(1);
    EXPECT_TRUE(Plots(*picture)["Sawmill"]);
}

TEST(LocationPictureTest, ABuildingsLevelUnderItsPictureIsTheNumberItsPanelShows) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    BuildingEntity* sawmill =
        GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, SawmillKey);
    ASSERT_NE(sawmill, nullptr);
    ASSERT_TRUE(sawmill->Has<MaxLevelComponent>());
    const int highest = sawmill->Get<MaxLevelComponent>().Index;
    // The lowest case, level 1, must not be the highest level too, or it would have to read both
    // "Level 1" and "Level MAX".
    ASSERT_GT(highest, 1);
    eng::GameObject* label = eng::InputReplay::FindByPath("LocationBuildings/Building Sawmill/Built/Level");
    ASSERT_NE(label, nullptr);
    sawmill->Set<Visible>(true);
    auto features = location->Resolve<IAvailableFeaturesService>();
    // The label is empty while this feature is on, so it is switched off before the texts are
    // compared.
    features->AffectAvailable(FeatureType::BuildingLevel_MainScreen, false);
    struct Case {
        int level;
        std::string text;
    };
    // With a highest level of 5, the cases are 1 for "Level 1", 4 for "Level 4" and 5 for "Level
    // MAX": only the very last level loses its number.
    for (const Case& c : {Case{1, "Level 1"}, Case{highest - 1, "Level " + std::to_string(highest - 1)},
                          Case{highest, "Level MAX"}}) {
        sawmill->Replace<UpgradeLevelComponent>(c.level);
        f.Frames(2);
        EXPECT_EQ(label->GetComponent<eng::Text>()->GetText(), c.text) << "level index " << c.level;
    }
    // Once the main screen's level marks are on, the mark over the building is its one level mark.
    features->AffectAvailable(FeatureType::BuildingLevel_MainScreen, true);
    f.Frames(2);
    EXPECT_EQ(label->GetComponent<eng::Text>()->GetText(), "");
    // The level is not touched here, so the text has to return from the feature switch alone.
    features->AffectAvailable(FeatureType::BuildingLevel_MainScreen, false);
    f.Frames(2);
    EXPECT_EQ(label->GetComponent<eng::Text>()->GetText(), "Level MAX");
}

TEST(LocationPictureTest, AColonistAtItsWorkstationLeavesTheBuildingsNameAndLevelClear) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    Contexts& contexts = location->Resolve<IEcsContext>()->Contexts();
    auto agents = location->Resolve<IAgentFactory>();
    eng::GameObject* picture = nullptr;
    for (eng::GameObject* root : f.scenes.GetSceneByName("Location-1")->RootObjects())
        if (root->GetComponent<LocationPicture>()) picture = root;
    ASSERT_NE(picture, nullptr);
    struct Building {
        const char* key;
        const char* title;
    };
    for (const Building& building : {Building{SawmillKey, "Sawmill"},
                                     Building{"b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]", "Kitchen"}}) {
        SCOPED_TRACE(building.title);
        BuildingEntity* entity = GetEntityWithKey(contexts.building, building.key);
        ASSERT_NE(entity, nullptr);
        entity->Set<Visible>(true);
        f.Frames(2);
        const std::string at = std::string("LocationBuildings/Building ") + building.title + "/Built/";
        std::vector<std::pair<std::string, eng::Rect>> labels;
        for (const char* label : {"Title", "Level"}) {
            eng::GameObject* object = eng::InputReplay::FindByPath(at + label);
            ASSERT_NE(object, nullptr) << label;
            // The label rectangles are taken once, before any worker is placed, and each worker is
            // then held against them.
            labels.emplace_back(label, object->GetComponent<eng::RectTransform>()->WorldRect());
        }
        eng::GameObject* site =
            eng::InputReplay::FindByPath(std::string("LocationGround/Site ") + building.title);
        ASSERT_NE(site, nullptr);
        int stations = 0;
        for (eng::GameObject* station : site->Children()) {
            // Searching backwards from position 0 can match only at the start, so this keeps the
            // children whose names begin with "Workstation ".
            if (station->Name().rfind("Workstation ", 0) != 0) continue;
            ++stations;
            const eng::Vector3 point = station->transform().Position();
            // The number is one more than the agents there are now: with three agents the name
            // ends in 4.
            const std::string name =
                "Agent-For-Entity-" + std::to_string(contexts.agent.GetEntities().size() + 1);
            test::Walker worker = test::SpawnColonist(contexts, point, 3.0f, agents->CreateSimple(name));
            f.Frames(2);
            // The colonist the picture draws at the workstation.
            const eng::RectTransform* drawn = nullptr;
            for (eng::GameObject* child : picture->Children()) {
                if (child->Name() != "Colonist" || !child->ActiveSelf()) continue;
                const auto* rect = child->GetComponent<eng::RectTransform>();
                // The drawn colonist is found by height alone. The map's z runs from -45 to 35, 80
                // units in all, so a station at z = -5 is drawn at an anchor of 40 / 80 = 0.5.
                if (std::abs(rect->AnchorMin().y - (point.z + 45) / 80) < 1e-3f) drawn = rect;
            }
            ASSERT_NE(drawn, nullptr) << station->Name();
            const eng::Rect colonist = drawn->WorldRect();
            for (const auto& [label, rect] : labels)
                EXPECT_TRUE(colonist.y >= rect.y + rect.height || rect.y >= colonist.y + colonist.height)
                    << "the colonist at " << station->Name() << " stands on the building's " << label;
        }
        // A site with no matching children would skip every check above, so at least one station
        // is required.
        EXPECT_GT(stations, 0);
    }
}

TEST(LocationPictureTest, TheFireplacesNameAndLevelLieClearOfItsTemperatureMarker) {
    test::GameFixture f;
    ASSERT_NE(f.StartOnLocation(), nullptr);
    // The marker and labels are measured only after these frames, so that they have been placed
    // for the running scene.
    f.Frames(2);
    eng::GameObject* marker = eng::InputReplay::FindByPath("TemperatureMarker/TemperatureMarker/Body");
    ASSERT_NE(marker, nullptr);
    // A hidden marker could still have a rectangle, and being clear of it would prove nothing.
    ASSERT_TRUE(marker->ActiveInHierarchy());
    const eng::Rect body = marker->GetComponent<eng::RectTransform>()->WorldRect();
    for (const char* label : {"Title", "Level"}) {
        eng::GameObject* object =
            eng::InputReplay::FindByPath(std::string("LocationBuildings/Building Fireplace/Built/") + label);
        ASSERT_NE(object, nullptr) << label;
        const eng::Rect rect = object->GetComponent<eng::RectTransform>()->WorldRect();
        // The marker must lie wholly above or wholly below the label, and a shared edge is
        // allowed. Being apart only from side to side is not enough.
        EXPECT_TRUE(body.y >= rect.y + rect.height || rect.y >= body.y + body.height)
            << "the temperature marker covers the fireplace's " << label;
    }
}
