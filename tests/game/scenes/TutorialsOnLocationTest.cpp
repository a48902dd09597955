#include <gtest/gtest.h>

#include "engine/di/Container.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

TEST(TutorialsOnLocationTest, TheLocationReachesTheGamesOnePassServiceAndTutorialService) {
    test::GameFixture f;
    f.storage->SetString(TutorialProgress::Key, R"(["_InitialTutorial"])");
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    const auto passes = location->Resolve<ITutorialPassService>();
    ASSERT_NE(location->Resolve<ITutorialService>(), nullptr);
    EXPECT_TRUE(passes->IsTutorialPassed(TutorialConstants::_InitialTutorial));
    ASSERT_NE(location->Parent(), nullptr);
    EXPECT_EQ(location->Parent()->Resolve<ITutorialPassService>(), passes);
    passes->MarkTutorialPassed(TutorialConstants::VN_T_1);
    EXPECT_EQ(f.storage->GetString(TutorialProgress::Key), R"(["_InitialTutorial","VN_T_1"])");
}
