// The kitchen's daily task tutorial on the running location, started by its link of the chain and
// played as a player would: the merges dragged on the kitchen's board, the order card tapped.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/board/model/IBoardService.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/daily/DailyTask_TutorialHandler.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "tests/game/scenes/LocationRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using H = DailyTask_TutorialHandler;
constexpr const char* Kitchen = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";
// Every link of the chain before the kitchen's daily task passed (and the tutorials beside the
// chain): it starts with the location.
constexpr const char* PassedBefore =
    R"(["_InitialTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1","_BuildSawmill",)"
    R"("BoardOpenTutorial","_UpgradeFireplace","_ClaimAllQuests-1","VN_T_2","_UpgradeSawmill","_ClaimAllQuests1",)"
    R"("_BuildKitchen","_BuildHostel2","_ClaimAllQuests2","FirstInGameTutorial","UpgradeSawmillTutorial"])";
// The whole chain passed: no tutorial starts.
constexpr const char* AllPassed =
    R"(["_InitialTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1","_BuildSawmill",)"
    R"("BoardOpenTutorial","_UpgradeFireplace","_ClaimAllQuests-1","VN_T_2","_UpgradeSawmill","_ClaimAllQuests1",)"
    R"("_BuildKitchen","_BuildHostel2","_ClaimAllQuests2","_DailyTaskTutorialTEMP","_UpgradeKitchen",)"
    R"("_ClaimAllQuests3","_ExtraEnergy","_DailyTasksDescription","_FinishTutorial","ExpeditionTutorial",)"
    R"("FirstInGameTutorial","UpgradeSawmillTutorial"])";

struct KitchenRun : test::LocationRun {
    KitchenRun() : LocationRun(AllPassed) {}

    // The kitchen built, then the game started again at the kitchen's daily task.
    void StartWithKitchen() {
        BuildKitchen();
        Restart(PassedBefore);
        GiveKitchenOrders();
    }
    // The kitchen built, then the game started again with the kitchen's merges done and the
    // device's further entries.
    void RestartWithTheMergesDone(const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        BuildKitchen();
        device->SetString(H::ProgressKey, "[0,1]");
        for (const auto& [key, value] : stored)
            device->SetString(key, value);
        Restart(PassedBefore);
        ASSERT_NE(location, nullptr);
        GiveKitchenOrders();
    }
    // The location's kitchen reaches its last level when built; one level more gives it orders.
    void GiveKitchenOrders() { Building(Kitchen).Replace<MaxLevelComponent>(2); }

    [[nodiscard]] H* Handler() const { return LocationRun::Handler<H>(); }
    [[nodiscard]] DailyTask_UITutorial* View() const {
        H* handler = Handler();
        return handler ? handler->gameObject().GetComponentInChildren<DailyTask_UITutorial>() : nullptr;
    }
    // A drag between the screen points of two objects, over a few frames.
    void Drag(const eng::GameObject& from, const eng::GameObject& to) {
        const auto a = eng::InputReplay::ScreenPointOf(from);
        const auto b = eng::InputReplay::ScreenPointOf(to);
        ASSERT_TRUE(a && b);
        eng::EventSystem* events = eng::EventSystem::Current();
        events->PointerDown(0, *a);
        f->Frames(1);
        for (int i = 1; i <= 6; ++i) {
            events->PointerMove(0, *a + (*b - *a) * (static_cast<float>(i) / 6));
            f->Frames(1);
        }
        events->PointerUp(0, *b);
        f->Frames(1);
    }
    // The card of the kitchen's order in the open panel's strip.
    [[nodiscard]] static WidgetOrderUIView* KitchenCard() {
        for (WidgetOrderUIView* card : eng::FindActiveComponents<WidgetOrderUIView>())
            if (!card->IsDaily && card->Model() && card->Model()->BuildingId() == Kitchen) return card;
        return nullptr;
    }

    [[nodiscard]] BuildingEntity& Building(const std::string& key) const {
        return *GetEntityWithKey(Ecs().building, key);
    }
    void SetResources(double count) {
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(Ecs().resourcesBuffer, "gr_wood").ToVector())
            buffer->Replace<ResourcesCountComponent>(count);
    }

    // The kitchen built through its build popup.
    void BuildKitchen() {
        SetResources(5000);
        f->Frames(70);
        UiInputBus::Send<std::string>("open-build-popup", Kitchen);
        ASSERT_TRUE(Until([this] { return popups->Last<BuildPopupController>() != nullptr; }, 3));
        auto* popup = popups->Last<BuildPopupController>();
        ASSERT_TRUE(Until([popup] { return popup->AllowedToBought(); }, 3));
        int frames = 0;
        ASSERT_TRUE(Until(
            [this, popup, &frames] {
                if (Building(Kitchen).Is<Visible>()) return true;
                if (++frames % 30 == 0) popup->buildButton->ProcessClick();
                return false;
            },
            5));
        f->Frames(70);
    }
};

} // namespace

TEST(DailyTaskTutorialTest, TheKitchensMergesAreLedOnItsBoardThenItsOrderCardUntilTheOrderIsHandedOver) {
    eng::test::LogCapture log;
    KitchenRun run;
    ASSERT_NE(run.location, nullptr);
    run.StartWithKitchen();
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.View() != nullptr; }, 3))
        << "the chain's link starts the tutorial";
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"quest6_claim"});
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 3);
    EXPECT_EQ(run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), 1);
    for (const std::string& order : run.location->Resolve<ITaskService>()->GetOrders())
        EXPECT_EQ(run.location->Resolve<ITaskService>()->GetOrderModel(order)->BuildingId(), Kitchen)
            << "only the kitchen has orders";

    MergeCanvasHandler* hints = nullptr;
    for (size_t merge = 0; merge < 2; ++merge) {
        ASSERT_TRUE(run.Until([&run] { return TouchLocker::LockersCount().Value() == 0; }, 3));
        hints = run.View()->mergeCanvasHandler;
        run.f->Frames(5);
        run.Drag(*hints->_firstAnchor, *hints->_secondAnchor);
        ASSERT_TRUE(run.Until([&run, merge] { return run.Steps().size() == merge + 2; }, 3))
            << "merge " << merge;
    }
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"quest6_claim", "kitchen_merge_1", "kitchen_merge_2"}));
    EXPECT_EQ(run.device->GetString(H::ProgressKey, ""), "[0,1]");

    // The order: a hand on the kitchen's card, lifted over the panel, until that order is handed over.
    WidgetOrderUIView* card = nullptr;
    ASSERT_TRUE(run.Until(
        [&run, &card] {
            card = run.KitchenCard();
            return card && card->Model()->IsDone().Value() &&
                   test::LocationRun::IsShown(run.View()->helloCanvas2);
        },
        5));
    // The hand follows the card, which punches while its order is done, a frame behind at most.
    const eng::Vector3 hand = run.View()->indicatorElementRoots.front()->transform().Position();
    const eng::Vector3 at = card->gameObject().transform().Position();
    EXPECT_NEAR(hand.x, at.x, 30.0f) << "the hand is on the card";
    EXPECT_NEAR(hand.y, at.y, 30.0f);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    const std::string order = card->Id();
    std::vector<std::string> published;
    auto watch = run.location->Resolve<ITutorialPassService>()->PassedTutorials().ObserveAdd().Subscribe(
        [&published](const auto& added) { published.push_back(added.value); });
    run.Press(card->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.Stored("_DailyTaskTutorialTEMP"); }, 5))
        << "the completed order stores the id";
    EXPECT_TRUE(published.empty()) << "published a second later";
    run.f->Frames(65);
    EXPECT_EQ(published, std::vector<std::string>{"_DailyTaskTutorialTEMP"});
    EXPECT_EQ(run.location->Resolve<ITaskService>()->GetOrderModel(order), nullptr) << "the order is done";
    EXPECT_NE(run.Handler(), nullptr) << "the handler stays, idle";
    EXPECT_FALSE(test::LocationRun::IsShown(run.View()->helloCanvas2));
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(DailyTaskTutorialTest, AfterARestartTheMergesDoneEndAtOnceAndTheirStepsAreSentAgain) {
    eng::test::LogCapture log;
    KitchenRun run;
    ASSERT_NE(run.location, nullptr);
    run.RestartWithTheMergesDone();
    ASSERT_TRUE(
        run.Until([&run] { return run.View() && test::LocationRun::IsShown(run.View()->helloCanvas2); }, 5))
        << "straight to the order";
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"quest6_claim", "kitchen_merge_1", "kitchen_merge_2"}));
    EXPECT_NE(KitchenRun::KitchenCard(), nullptr);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(DailyTaskTutorialTest, AGameEndedAfterTheOrdersCommitPassesTheTutorialAtTheNextStart) {
    // Killed as the pointed order completed: its completion is stored, the tutorial is not, and no
    // card comes for that order again. The next start counts it as done.
    eng::test::LogCapture log;
    KitchenRun run;
    ASSERT_NE(run.location, nullptr);
    run.RestartWithTheMergesDone(
        {{"Location_Orders_location-1", R"({"CompletedOrders":["order_kitchen_1"]})"}});
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.Stored("_DailyTaskTutorialTEMP"); }, 5))
        << "the tutorial reaches its end";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(DailyTaskTutorialTest, WithoutTheKitchensBoardItFailsWithOneLineAndGivesTheSettlementBack) {
    eng::test::LogCapture log;
    KitchenRun run;
    ASSERT_NE(run.location, nullptr);
    const int quests = run.location->Resolve<IQuestService>()->QuestsCount().Value();
    const int daily = run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount();
    run.Restart(PassedBefore); // the kitchen is not built: its board never opens
    ASSERT_NE(run.location, nullptr);
    ASSERT_NE(run.Handler(), nullptr);
    EXPECT_FALSE(run.Ticking());
    ASSERT_TRUE(run.Until([&run] { return run.Handler() == nullptr; }, 8)) << "the handler stops";
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "tutorial 'daily-task-tutorial' failed: No board exists"));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(run.Ticking()) << "the clock ticks again";
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), quests);
    EXPECT_EQ(run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), daily);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_FALSE(run.Stored("_DailyTaskTutorialTEMP"));
    EXPECT_EQ(run.device->GetString(H::ProgressKey, ""), "");
}

// The steps of the tutorial's outfit that its flow does not take, each run on the running tutorial
// as a designer's flow would call it.
TEST(DailyTaskTutorialTest, TheDormantStepsLiftWhatTheyPointAtAndReportTheirSteps) {
    eng::test::LogCapture log;
    KitchenRun run;
    ASSERT_NE(run.location, nullptr);
    run.StartWithKitchen();
    ASSERT_TRUE(run.Until([&run] { return run.View() != nullptr; }, 3));
    H* handler = run.Handler();
    DailyTask_UITutorial* view = run.View();
    ASSERT_TRUE(run.Until([] { return TouchLocker::LockersCount().Value() == 0; }, 3));
    const size_t before = run.Steps().size();
    auto stepsSince = [&run, before] {
        const std::vector<std::string> all = run.Steps();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    };

    // A step the progress holds is done at once.
    handler->MarkPassed(9);
    auto skipped = handler->WaitGeneratorClick(5, 2, 9);
    EXPECT_TRUE(skipped.IsCompleted());

    // The generator step: the dormitory's generator lifted until its board changes; meanwhile the
    // energy at or above the bound is taken down to about the result.
    auto energy = run.location->Resolve<IEnergyProvider>();
    ASSERT_GE(energy->Value().Value(), 5) << "the location holds energy";
    auto generator = handler->WaitGeneratorClick(5, 2, 7);
    eng::GameObject* hostelGenerator = GameObjectIdentifier::Get(H::HostelGenerator);
    run.f->Frames(30);
    EXPECT_FALSE(generator.IsCompleted());
    EXPECT_TRUE(test::LocationRun::IsShown(view->helloCanvas2));
    if (hostelGenerator) {
        const auto* lifted = hostelGenerator->GetComponent<eng::Canvas>();
        ASSERT_NE(lifted, nullptr);
        EXPECT_EQ(lifted->SortingLayerName(), "Tutorial");
    }
    EXPECT_NEAR(energy->Value().Value(), 2, 1);
    auto boards = run.location->Resolve<IBoardService>();
    auto dorm = boards->LoadBoard(handler->dromBoardKey)->Value()->ToSerializable();
    boards->UpdateBoard(dorm);
    ASSERT_TRUE(run.Until([&generator] { return generator.IsCompleted(); }, 2));
    EXPECT_EQ(stepsSince(), std::vector<std::string>{"dorms_produce_item"});

    // The no-energy pair: the generator's call for energy ends the first, the popup it opens is
    // made free and unclosable by the second, which reports its skips and buys until it hides.
    auto popupStep = handler->WaitNoEnergyPopup(7);
    auto noEnergy = handler->WaitGeneratorClickWithNoEnergy(5, 2, 7);
    run.f->Frames(20);
    EXPECT_FALSE(noEnergy.IsCompleted());
    EXPECT_TRUE(test::LocationRun::IsShown(view->helloCanvas3));
    UiInputBus::Send(NoEnergyPopupOpenHandler::OpenNoEnergy);
    NoEnergyPopupController* popup = nullptr;
    ASSERT_TRUE(run.Until(
        [&run, &popup] { return (popup = run.popups->Last<NoEnergyPopupController>()) != nullptr; }, 3));
    ASSERT_TRUE(run.Until([&noEnergy] { return noEnergy.IsCompleted(); }, 1));
    ASSERT_TRUE(run.Until([popup] { return !popup->IsCloseAvailable.Value(); }, 2));
    EXPECT_TRUE(popup->IsFree.Value());
    popup->OnSkip.OnNext({});
    popup->OnBuy.OnNext({});
    EXPECT_FALSE(popupStep.IsCompleted());
    eng::async::Forget(popup->Hide(false));
    ASSERT_TRUE(run.Until([&popupStep] { return popupStep.IsCompleted(); }, 3));
    // The popup reports its own showing too.
    const std::vector<std::string> reported = stepsSince();
    ASSERT_GE(reported.size(), 4u);
    EXPECT_EQ(reported.front(), "dorms_produce_item");
    EXPECT_EQ(std::vector<std::string>(reported.end() - 3, reported.end()),
              (std::vector<std::string>{"out_of_energy_shown", "energy_closed", "energy_buy"}));

    // The element information: without the kitchen's orders strip registered it ends at once;
    // with it, the last element's information button is lifted until the popup shows, the popup's
    // producers until it hides.
    auto nothing = handler->ProcessElementInfoPopup();
    EXPECT_TRUE(nothing.IsCompleted());
    WidgetOrderUIView* card = nullptr;
    ASSERT_TRUE(run.Until([&card] { return (card = KitchenRun::KitchenCard()) != nullptr; }, 3));
    eng::GameObject* strip = card->gameObject().transform().Parent()
                                 ? &card->gameObject().transform().Parent()->gameObject()
                                 : nullptr;
    ASSERT_NE(strip, nullptr);
    while (strip->ChildCount() && strip->Child(0).GetComponentInChildren<WidgetOrderUIView>() != card &&
           strip->transform().Parent())
        strip = &strip->transform().Parent()->gameObject();
    {
        eng::SceneManager::BuildScope scope(run.f->scenes);
        auto& key = strip->AddComponent<InstanceKeyProvider>();
        key.key = H::rootKitchenOrders;
        key.staticIdentify = true;
    }
    ASSERT_EQ(GameObjectIdentifier::Get(H::rootKitchenOrders), strip);
    auto info = handler->ProcessElementInfoPopup();
    run.f->Frames(20);
    EXPECT_FALSE(info.IsCompleted());
    EXPECT_TRUE(test::LocationRun::IsShown(view->openInfoPopupCanvas));
    UiInputBus::Send<std::string>("open-merge-resource-info", "KVL_kitchen_fish_2");
    ASSERT_TRUE(run.Until([&stepsSince] { return stepsSince().back() == "item_i_click"; }, 3));
    run.f->Frames(20);
    EXPECT_TRUE(test::LocationRun::IsShown(view->clickBuildingKeyCanvas));
    auto* shownInfo = run.popups->Last<MergeElementInfoPopupController>();
    ASSERT_NE(shownInfo, nullptr);
    eng::async::Forget(shownInfo->Hide(false));
    ASSERT_TRUE(run.Until([&info] { return info.IsCompleted(); }, 3));
    EXPECT_EQ(stepsSince().back(), "item_popup_click");

    // The field: the building opened and its merge table panel waited for.
    UiInputBus::Send<std::string>("open-building", Kitchen); // leaves the kitchen's context
    run.f->Frames(30);
    auto field = handler->OpenField(handler->dormBuildingKey);
    ASSERT_TRUE(run.Until([&field] { return field.IsCompleted(); }, 3));
    bool dormPanel = false;
    for (MergeTablePanelView* panel : eng::FindActiveComponents<MergeTablePanelView>())
        dormPanel = dormPanel || panel->BuildingId() == handler->dormBuildingKey;
    EXPECT_TRUE(dormPanel);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}
