#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/Text.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/scenes/LocationPicture.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

namespace {

constexpr const char* SawmillKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";

// The plots the picture shows now, by title.
std::map<std::string, bool> Plots(eng::GameObject& picture) {
    std::map<std::string, bool> shown;
    for (eng::GameObject* child : picture.Children()) {
        if (child->Name() != "Building") continue;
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
    for (eng::GameObject* root : f.scenes.GetSceneByName("Location-1")->RootObjects())
        if (root->GetComponent<LocationPicture>()) picture = root;
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Children()[0]->Name(), "Ground");

    auto plots = Plots(*picture);
    ASSERT_EQ(plots.size(), 6u);
    // Only the fireplace is open at the start; it is drawn by its own view.
    EXPECT_FALSE(plots["Fireplace"]);
    EXPECT_TRUE(plots["Sawmill"]);

    BuildingEntity* sawmill =
        GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, SawmillKey);
    ASSERT_NE(sawmill, nullptr);
    sawmill->Set<Visible>(true);
    f.Frames(1);
    EXPECT_FALSE(Plots(*picture)["Sawmill"]);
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
    ASSERT_GT(highest, 1);
    eng::GameObject* label = eng::InputReplay::FindByPath("LocationBuildings/Building Sawmill/Built/Level");
    ASSERT_NE(label, nullptr);
    sawmill->Set<Visible>(true);
    struct Case {
        int level;
        std::string text;
    };
    for (const Case& c : {Case{1, "Level 1"}, Case{highest - 1, "Level " + std::to_string(highest - 1)},
                          Case{highest, "Level MAX"}}) {
        sawmill->Replace<UpgradeLevelComponent>(c.level);
        f.Frames(2);
        EXPECT_EQ(label->GetComponent<eng::Text>()->GetText(), c.text) << "level index " << c.level;
    }
}
