#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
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

struct ShownBuilding {
    std::string sprite;
    std::string level;
};

// The picture's buildings by title, as drawn now.
std::map<std::string, ShownBuilding> Shown(eng::GameObject& picture) {
    std::map<std::string, ShownBuilding> shown;
    for (eng::GameObject* child : picture.Children()) {
        if (child->Name() != "Building") continue;
        const auto* title = child->Children()[0]->GetComponent<eng::Text>();
        const auto* level = child->Children()[1]->GetComponent<eng::Text>();
        shown[title->GetText()] = {child->GetComponent<eng::Image>()->Sprite(), level->GetText()};
    }
    return shown;
}

} // namespace

TEST(LocationPictureTest, BuildingsShowAsPictureWithLevelOnceBuiltAndAsPlotsBefore) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    eng::GameObject* picture = nullptr;
    for (eng::GameObject* root : f.scenes.GetSceneByName("Location-1")->RootObjects())
        if (root->GetComponent<LocationPicture>()) picture = root;
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Children()[0]->Name(), "Ground");

    auto shown = Shown(*picture);
    ASSERT_EQ(shown.size(), 6u);
    // Only the fireplace is open at the start.
    EXPECT_EQ(shown["Fireplace"].sprite, "location/buildings/fireplace");
    EXPECT_EQ(shown["Fireplace"].level, "Level 1");
    EXPECT_EQ(shown["Sawmill"].sprite, "location/plot");
    EXPECT_EQ(shown["Sawmill"].level, "");

    BuildingEntity* sawmill = GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, SawmillKey);
    ASSERT_NE(sawmill, nullptr);
    sawmill->Set<Visible>(true);
    sawmill->Replace<UpgradeLevelComponent>(1);
    f.Frames(1);
    shown = Shown(*picture);
    EXPECT_EQ(shown["Sawmill"].sprite, "location/buildings/sawmill");
    EXPECT_EQ(shown["Sawmill"].level, "Level 2");
}
