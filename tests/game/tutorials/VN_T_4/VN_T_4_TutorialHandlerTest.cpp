#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/ui/PopupsListener.h"
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/core/TutorialService.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

class Planes final : public IPlanesController {
public:
    void Register(std::shared_ptr<IPanelController>, const std::string&) override {}
    eng::async::Task<> Show(const std::string&, bool) override { co_return; }
    eng::async::Task<> Close(bool) override { co_return; }
    [[nodiscard]] std::vector<std::shared_ptr<IPanelController>> ActualControllers() const override {
        return {};
    }
};

struct World {
    World() {
        VN_T_4_TutorialHandler::Register();
        auto buses = std::make_shared<EventBusesProvider>();
        container.BindInstance(
            std::static_pointer_cast<IAnalyticsAdapter>(std::make_shared<test::NullAnalytics>()));
        container.BindInstance(std::static_pointer_cast<IPlanesController>(std::make_shared<Planes>()));
        container.BindInstance(std::static_pointer_cast<IEventBusesProvider>(buses));
        container.BindInstance(
            std::static_pointer_cast<IShowedPopupsProvider>(std::make_shared<PopupsListener>(buses)));
        container.BindInstance(std::static_pointer_cast<IDataManager>(data));
        container.BindInstance(std::static_pointer_cast<ITutorialPassService>(pass));
        provider->tutorialHandlers.emplace();
        (*provider->tutorialHandlers)[VN_T_4_TutorialHandler::TemplateKey] =
            TemplateReference(TutorialHandlerTemplates::AddressOf(VN_T_4_TutorialHandler::TemplateKey));
        service = std::make_shared<TutorialService>(buses, provider, &container);
    }
    ~World() { TutorialHandlerTemplates::Unregister(VN_T_4_TutorialHandler::TemplateKey); }

    eng::test::SceneFixture scene;
    eng::di::Container container;
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<TutorialPassService> pass =
        std::make_shared<TutorialPassService>(std::make_shared<TutorialProgress>(data));
    std::shared_ptr<TutorialsProvider> provider = std::make_shared<TutorialsProvider>();
    std::shared_ptr<TutorialService> service;
};

TEST(VN_T_4_TutorialHandlerTest, PublishesItsIdOneSecondAfterItsViewIsReadyWhateverItsProgressHolds) {
    for (const char* stored : {"", "[0,1]", "not json"}) {
        World world;
        world.storage->SetString(VN_T_4_TutorialHandler::ProgressKey, stored);
        std::vector<std::string> published;
        auto watch = world.pass->PassedTutorials().ObserveAdd().Subscribe(
            [&published](const eng::rx::CollectionAddEvent<std::string>& e) {
                published.push_back(e.value);
            });

        ITutorialHandler* started =
            world.service->StartTutorial(VN_T_4_TutorialHandler::TemplateKey, nullptr, {});
        auto* handler = dynamic_cast<VN_T_4_TutorialHandler*>(started);
        ASSERT_NE(handler, nullptr) << stored;
        world.scene.Frame();
        ASSERT_NE(handler->GetComponentInChildren<VN_T_4_UITutorial>(true), nullptr) << stored;
        EXPECT_TRUE(world.pass->IsTutorialPassed("VN_T_4")) << "stored at once";
        EXPECT_TRUE(published.empty());

        world.scene.t.Frames(50, 0.01);
        EXPECT_TRUE(published.empty()) << stored;
        world.scene.t.Frames(52, 0.01);
        EXPECT_EQ(published, (std::vector<std::string>{"VN_T_4"})) << stored;
        EXPECT_EQ(world.service->ActiveTutorials().Count(), 1u) << "the flow does not stop its handler";
    }
}

} // namespace
} // namespace game
