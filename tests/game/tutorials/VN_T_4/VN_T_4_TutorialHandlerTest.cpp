/*
 * Drives the VN_T_4 handler and its start handler through a real TutorialService, over in-memory
 * storage and a test scene. World binds the collaborators into one container and maps the
 * template's address to the handler's key, so StartTutorial can build the handler from that key.
 * The tests write stored progress and add bindings before StartTutorial, then run frames and read
 * the pass service, the handler's step methods and its view. The last test needs no World: it
 * pushes keys through the static debug trigger and reads the starts from a journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/CanvasGroup.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/ui/PopupsListener.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/tutorials/VN_T_4/VN_T_4_StartTutorialHandler.h"
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/core/TutorialService.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/game/tutorials/core/ChainFakes.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

// Reports no controllers on screen, and its Show and Close finish without suspending, so nothing
// in the tutorial waits on a panel.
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
    // The default initialisers below run before this body, so data, pass and provider already
    // exist when they are bound. Only service is still null here: it needs the local buses and the
    // filled provider, so it is built last.
    World() {
        VN_T_4_TutorialHandler::Register();
        // One buses object goes to the container, the popups listener and the service, so all
        // three see the same events.
        auto buses = std::make_shared<EventBusesProvider>();
        container.BindInstance(
            std::static_pointer_cast<IAnalyticsAdapter>(std::make_shared<test::NullAnalytics>()));
        container.BindInstance(std::static_pointer_cast<IPlanesController>(std::make_shared<Planes>()));
        container.BindInstance(std::static_pointer_cast<IEventBusesProvider>(buses));
        container.BindInstance(
            std::static_pointer_cast<IShowedPopupsProvider>(std::make_shared<PopupsListener>(buses)));
        container.BindInstance(std::static_pointer_cast<IDataManager>(data));
        container.BindInstance(std::static_pointer_cast<ITutorialPassService>(pass));
        // emplace() puts an empty map in place first, because the next statement dereferences
        // tutorialHandlers to add the entry.
        provider->tutorialHandlers.emplace();
        (*provider->tutorialHandlers)[VN_T_4_TutorialHandler::TemplateKey] =
            TemplateReference(TutorialHandlerTemplates::AddressOf(VN_T_4_TutorialHandler::TemplateKey));
        service = std::make_shared<TutorialService>(buses, provider, &container);
    }
    // Templates are registered through static calls and would outlast this World. Taking the key
    // out lets the next World register it again, as the first test does three times in a row.
    ~World() { TutorialHandlerTemplates::Unregister(VN_T_4_TutorialHandler::TemplateKey); }

    eng::test::SceneFixture scene;
    // The service gets a plain pointer to this container. Being declared before service, the
    // container is destroyed after World has dropped its own reference to the service.
    eng::di::Container container;
    // Declaration order matters from here on: data is built from storage and pass from data, so
    // none of them can move above the one it uses. Tests write raw text into storage beneath the
    // data manager.
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<TutorialPassService> pass =
        std::make_shared<TutorialPassService>(std::make_shared<TutorialProgress>(data));
    std::shared_ptr<TutorialsProvider> provider = std::make_shared<TutorialsProvider>();
    std::shared_ptr<TutorialService> service;
};

TEST(VN_T_4_TutorialHandlerTest, PublishesItsIdOneSecondAfterItsViewIsReadyWhateverItsProgressHolds) {
    // A fresh World for each text keeps stored progress and passed ids from carrying over into the
    // next round.
    for (const char* stored : {"", "[0,1]", "not json"}) {
        World world;
        world.storage->SetString(VN_T_4_TutorialHandler::ProgressKey, stored);
        std::vector<std::string> published;
        // Subscribed before the start, so an id published too early would be caught as well.
        auto watch = world.pass->PassedTutorials().ObserveAdd().Subscribe(
            [&published](const eng::rx::CollectionAddEvent<std::string>& e) {
                published.push_back(e.value);
            });

        ITutorialHandler* started =
            world.service->StartTutorial(VN_T_4_TutorialHandler::TemplateKey, nullptr, {});
        // The cast gives null both for a failed start and for a handler of another type, so the
        // one assertion below covers both.
        auto* handler = dynamic_cast<VN_T_4_TutorialHandler*>(started);
        ASSERT_NE(handler, nullptr) << stored;
        world.scene.Frame();
        ASSERT_NE(handler->GetComponentInChildren<VN_T_4_UITutorial>(true), nullptr) << stored;
        // Storing and publishing are two separate steps: the pass service already answers true
        // while the observed collection has not received the id.
        EXPECT_TRUE(world.pass->IsTutorialPassed("VN_T_4")) << "stored at once";
        EXPECT_TRUE(published.empty());

        // 50 frames of 0.01 s make 0.5 s, still short of the second. The 52 frames further down
        // bring it to 1.02 s, a little over, so rounding in the summed steps cannot leave the wait
        // unfinished.
        world.scene.t.Frames(50, 0.01);
        EXPECT_TRUE(published.empty()) << stored;
        world.scene.t.Frames(52, 0.01);
        EXPECT_EQ(published, (std::vector<std::string>{"VN_T_4"})) << stored;
        EXPECT_EQ(world.service->ActiveTutorials().Count(), 1u) << "the flow does not stop its handler";
    }
}

// Keeps just the step parameter of each event, as text and in order of sending. Find's result is
// dereferenced, so the events sent to it must carry a step.
class RecordingAnalytics final : public IAnalyticsAdapter {
public:
    void SendEvent(const EventBase& e) override {
        steps.push_back(eng::sdk::TextForm(*e.Params->Find("step")));
    }
    // Forwards to the other overload, so an event is recorded once whichever of the two the
    // handler calls.
    void SendEvent(AnalyticsNetwork, const EventBase& e) override { SendEvent(e); }
    std::vector<std::string> steps;
};

TEST(VN_T_4_TutorialHandlerTest, TheDormantStepsDoWhatTheOutfitSays) {
    World world;
    auto energy = std::make_shared<EnergyProvider>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    world.container.BindInstance(std::static_pointer_cast<IEnergyProvider>(energy));
    // A child of World's container: the recording adapter bound here takes precedence over the
    // NullAnalytics in the parent, while the energy provider is still found in the parent.
    eng::di::Container own(&world.container);
    own.BindInstance(std::static_pointer_cast<IAnalyticsAdapter>(analytics));
    world.storage->SetString(VN_T_4_TutorialHandler::ProgressKey, "[3]");
    auto* handler = dynamic_cast<VN_T_4_TutorialHandler*>(
        world.service->StartTutorial(VN_T_4_TutorialHandler::TemplateKey, &own, {}));
    ASSERT_NE(handler, nullptr);
    world.scene.Frame();
    eng::GameObject* generator = nullptr;
    {
        eng::SceneManager::BuildScope scope(world.scene.scenes);
        generator = &world.scene.Root("SawmillGenerator");
        auto& key = generator->AddComponent<InstanceKeyProvider>();
        key.key = VN_T_4_TutorialHandler::SawmillGenerator;
        key.staticIdentify = true;
    }

    // A step the progress holds is done at once; another looks the sawmill's generator up.
    auto done = handler->WaitGeneratorClickWithNoEnergy(5, 2, 3);
    // The last argument is the step. With [3] stored, step 3 returns before any lookup and
    // FoundGenerator stays null; step 1 is not in the list, so the object carrying the sawmill key
    // is found.
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(handler->FoundGenerator(), nullptr);
    auto looked = handler->WaitGeneratorClickWithNoEnergy(5, 2, 1);
    EXPECT_TRUE(looked.IsCompleted());
    EXPECT_EQ(handler->FoundGenerator(), generator);

    struct Case {
        float energy;
        float current;
        float taken;
    };
    // Only the middle row takes anything: after ApplyEnergy(5) with a current value of 7.8 the
    // result is 5. With 4.9 applied and the same current it is 0, and so it is with 9 applied and
    // a current of 2.5. The rows share one provider and run in order.
    for (const Case& c : {Case{4.9f, 7.8f, 0}, Case{5, 7.8f, 5}, Case{9, 2.5f, 0}}) {
        energy->ApplyEnergy(c.energy);
        EXPECT_FLOAT_EQ(handler->EnergyToTake(c.current, 5, 2), c.taken) << c.energy << " " << c.current;
    }

    // The step arrives in the recording adapter, which shows that the handler was built from the
    // child container.
    handler->SendEvent(TutorialEvents::MainTutorialStepCompleteEvent("dorms_produce_item"));
    EXPECT_EQ(analytics->steps, (std::vector<std::string>{"dorms_produce_item"}));

    // The view's generator hint: the pointer fades in over 0.3 s of game time and follows the icon.
    auto* view = handler->GetComponentInChildren<VN_T_4_UITutorial>(true);
    ASSERT_NE(view, nullptr);
    // Placed away from the origin, so the pointer's position at the end can only match if it was
    // moved to the icon.
    generator->transform().SetPosition({120, 80, 0});
    auto hint = view->ShowGeneratorClickHint(&generator->transform());
    // 10 frames of 0.02 s are 0.2 s, inside the 0.3 s fade; the 12 that follow bring it to 0.44 s,
    // past its end.
    world.scene.t.Frames(10, 0.02);
    EXPECT_FALSE(hint.IsCompleted());
    EXPECT_TRUE(view->_generatorClickCanvas->gameObject().ActiveSelf());
    world.scene.t.Frames(12, 0.02);
    ASSERT_TRUE(hint.IsCompleted());
    EXPECT_FLOAT_EQ(view->_generatorClickCanvas->Alpha(), 1);
    EXPECT_NE(hint.Result(), nullptr);
    const eng::Vector3 pointer = view->indicatorElementRoots.front()->transform().Position();
    EXPECT_FLOAT_EQ(pointer.x, 120);
    EXPECT_FLOAT_EQ(pointer.y, 80);
}

TEST(VN_T_4_StartTutorialHandlerTest, OnlyItsKeyOnTheDebugTriggerStartsItAndOnlyOnce) {
    auto journal = std::make_shared<test::ChainJournal>();
    auto service = std::make_shared<test::RecordingTutorialService>(journal);
    // The debug trigger needs only the service, so the other five collaborators can be null here.
    VN_T_4_StartTutorialHandler handler(service, nullptr, nullptr, nullptr, nullptr, nullptr);
    handler.StartListen();
    // Three triggers lead to one start: VN_T_1 is another tutorial's key, the first VN_T_4 starts
    // it, and the second adds nothing. StartListen has to come before them, since it is what
    // connects the handler to the trigger.
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_1");
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_4");
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_4");
    EXPECT_EQ(journal->Starts(), (std::vector<std::string>{"VN_T_4"}));
}

} // namespace
} // namespace game
