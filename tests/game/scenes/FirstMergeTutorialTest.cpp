// The first merge tutorial on the running location, started by its link of the chain once the
// first tutorial has built the shelter, and played by drags and taps where it points.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/IBoardService.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/VN_T_1/VN_T_1_TutorialHandler.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/ui/planes/PanelTemplates.h"
#include "tests/game/scenes/BoardTutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* Shelter = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
constexpr const char* ShelterBoard = "daf7d8ff-ccb5-4f12-a5e5-31b9381d4d8e-[hostel-board]";
struct FirstMergeRun : test::BoardTutorialRun {
    // The location as the first tutorial leaves it: the shelter built.
    // stored: further device entries.
    explicit FirstMergeRun(const char* passed = R"(["_InitialTutorial","FirstInGameTutorial"])",
                           const char* progress = nullptr, const std::function<void()>& beforeStart = {},
                           std::vector<std::pair<std::string, std::string>> stored = {})
        : BoardTutorialRun(passed, {Shelter}, Stored(progress, std::move(stored)), beforeStart) {}

    static std::vector<std::pair<std::string, std::string>>
    Stored(const char* progress, std::vector<std::pair<std::string, std::string>> stored) {
        if (progress) stored.emplace_back(VN_T_1_TutorialHandler::ProgressKey, progress);
        return stored;
    }
    [[nodiscard]] VN_T_1_TutorialHandler* Handler() const {
        return BoardTutorialRun::Handler<VN_T_1_TutorialHandler>();
    }
    [[nodiscard]] VN_T_1_UITutorial* View() const {
        VN_T_1_TutorialHandler* handler = Handler();
        return handler ? handler->gameObject().GetComponentInChildren<VN_T_1_UITutorial>(true) : nullptr;
    }
    [[nodiscard]] bool MergeShown() const {
        VN_T_1_UITutorial* view = View();
        return view && view->_mergeCanvasHandler->gameObject().ActiveInHierarchy() &&
               view->_mergeCanvasHandler->_hand->ActiveInHierarchy();
    }
    [[nodiscard]] bool PointerShown() const {
        VN_T_1_UITutorial* view = View();
        return view && view->_generatorClickCanvas->gameObject().ActiveInHierarchy() &&
               view->_generatorClickCanvas->Alpha() > 0.99f && TouchLocker::LockersCount().Value() == 0;
    }
    // The pointed merge, from the hand's first anchor to its second.
    void DragAsPointed() {
        VN_T_1_UITutorial* view = View();
        ASSERT_NE(view, nullptr);
        Drag(view->_mergeCanvasHandler->_firstAnchor, view->_mergeCanvasHandler->_secondAnchor);
    }
    [[nodiscard]] std::string Cell(int cell) const { return BoardTutorialRun::Cell(ShelterBoard, cell); }
    // The two opening merges, each dragged as the hand shows it once its step is on; false when a
    // step does not come.
    [[nodiscard]] bool MakeTheTwoOpeningMerges() {
        for (int merge = 0; merge < 2; ++merge) {
            if (!Until(
                    [this, merge] {
                        return MergeShown() && Handler()->Passed().size() == static_cast<size_t>(merge);
                    },
                    5))
                return false;
            f->Frames(10);
            DragAsPointed();
        }
        return true;
    }
};

} // namespace

TEST(FirstMergeTutorialTest,
     LeadsTheShelterBoardThroughItsMergesTheGeneratorAndTheFirstOrderThenPublishesItself) {
    eng::test::LogCapture log;
    FirstMergeRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.MergeShown(); }))
        << "the link after the first tutorial starts it";
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.Quests(), 1);
    EXPECT_EQ(run.DailyMax(), 0);
    EXPECT_EQ(run.OrderBuildings(), std::vector<std::string>{Shelter});
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the pointed drag can be made";
    // A second order of the shelter, for the order step below.
    run.location->Resolve<ITaskService>()->SetActiveOrdersCountForBuilding({{Shelter, 2}});

    // The two opening merges. The first one's pair dragged the other way round merges as the hand
    // shows it: into the cell the hand goes to.
    VN_T_1_UITutorial* view = run.View();
    const eng::Vector2 from = test::BoardTutorialRun::ScreenOf(view->_mergeCanvasHandler->_firstAnchor);
    const eng::Vector2 to = test::BoardTutorialRun::ScreenOf(view->_mergeCanvasHandler->_secondAnchor);
    EXPECT_GT(from.y - to.y, 20) << "the hand glides from a cell to the one below it";
    run.Drag(to, from);
    ASSERT_TRUE(run.Until([&run] { return run.Cell(17) == "KVL_hostel_blanket_2"; }, 3));
    EXPECT_EQ(run.Cell(24), "");
    ASSERT_TRUE(run.Until([&run] { return run.MergeShown() && run.Handler()->Passed().size() == 1; }, 3));
    run.f->Frames(10);
    run.DragAsPointed();
    ASSERT_TRUE(run.Until([&run] { return run.Cell(25) == "KVL_hostel_blanket_3"; }, 3));

    // The generator's output goes where the tutorial wants it.
    ASSERT_TRUE(run.Until([&run] { return run.PointerShown(); }, 3)) << "the generator is pointed at";
    EXPECT_EQ(run.Handler()->Passed(), (std::vector<int>{0, 1}));
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    run.Tap(GameObjectIdentifier::Get(MergeTablePanelTemplate::ShelterGeneratorKey));
    ASSERT_TRUE(run.Until([&run] { return run.Cell(17) == "KVL_hostel_furniture_1"; }, 3));

    // The merge that follows from it.
    ASSERT_TRUE(run.Until([&run] { return run.MergeShown(); }, 3));
    run.f->Frames(10);
    run.DragAsPointed();
    ASSERT_TRUE(run.Until([&run] { return run.Cell(23) == "KVL_hostel_furniture_2"; }, 3));
    EXPECT_TRUE(run.Until(
        [&run] { return run.device->GetString(VN_T_1_TutorialHandler::ProgressKey) == "[0,1,2]"; }, 1))
        << "the generator's step is recorded with the merge after it";

    // The shelter's first order card: pointed at until its order is completed.
    ASSERT_TRUE(run.Until([&run] { return run.PointerShown(); }, 3)) << "the order card is pointed at";
    eng::GameObject* cards = GameObjectIdentifier::Get(MergeTablePanelTemplate::OrdersContainerKey);
    ASSERT_NE(cards, nullptr);
    auto* card = cards->GetComponentInChildren<WidgetOrderUIView>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Id(), "order_shelter1_1");
    EXPECT_FALSE(run.location->Resolve<ITutorialPassService>()->IsTutorialPassed("VN_T_1"));
    std::vector<std::string> published;
    auto watch = run.location->Resolve<ITutorialPassService>()->PassedTutorials().ObserveAdd().Subscribe(
        [&published](const eng::rx::CollectionAddEvent<std::string>& e) { published.push_back(e.value); });
    // Another order completed meanwhile does not end the step.
    auto other = run.location->Resolve<ITaskService>()->CompleteTask("order_shelter1_2");
    run.f->Frames(90);
    ASSERT_TRUE(other.IsCompletedSuccessfully());
    EXPECT_EQ(run.Passed(), R"(["_InitialTutorial","FirstInGameTutorial"])");
    EXPECT_TRUE(run.PointerShown());
    run.Tap(&card->gameObject());
    ASSERT_TRUE(run.Until(
        [&run] { return run.Passed() == R"(["_InitialTutorial","FirstInGameTutorial","VN_T_1"])"; }, 5))
        << "stored once the order is completed";
    EXPECT_TRUE(published.empty());
    run.f->Frames(30);
    EXPECT_TRUE(published.empty()) << "published a second after it is stored";
    ASSERT_TRUE(run.Until([&published] { return !published.empty(); }, 1));
    EXPECT_EQ(published.front(), "VN_T_1");

    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"dorms_merge_1", "dorms_order_complete"}));
    EXPECT_NE(run.Handler(), nullptr) << "the handler stays, hidden, until the scene goes";
    EXPECT_FALSE(run.Ticking()) << "after a normal end the clock stays stopped";
    EXPECT_EQ(run.DailyMax(), 0);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error) + log.sink().Count(eng::LogLevel::Exception), 0u);
}

TEST(FirstMergeTutorialTest, StoredOpeningMergesAreSkippedButReportedAgainAndTheGeneratorIsPointedAt) {
    eng::test::LogCapture log;
    FirstMergeRun run(R"(["_InitialTutorial","FirstInGameTutorial"])", "[0,1]");
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.PointerShown(); }));
    EXPECT_FALSE(run.MergeShown());
    EXPECT_EQ(run.Cell(24), "KVL_hostel_blanket_1") << "the skipped merges did not touch the board";
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"dorms_merge_1"});
    EXPECT_EQ(run.device->GetString(VN_T_1_TutorialHandler::ProgressKey), "[0,1]");
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u);
}

TEST(FirstMergeTutorialTest, AGameEndedAfterTheOrdersCommitPassesTheTutorialAtTheNextStart) {
    // Killed as the pointed order completed: its completion is stored, the tutorial is not, and the
    // shelter offers no order card again. The next start counts the order as done.
    eng::test::LogCapture log;
    FirstMergeRun run(R"(["_InitialTutorial","FirstInGameTutorial"])", "[0,1,2]", {},
                      {{"Location_Orders_location-1", R"({"CompletedOrders":["order_shelter1_1"]})"}});
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.Passed().find("\"VN_T_1\"") != std::string::npos; }, 5))
        << "the tutorial reaches its end";
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"dorms_merge_1", "dorms_order_complete"}));
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error) + log.sink().Count(eng::LogLevel::Exception), 0u);
}

TEST(FirstMergeTutorialTest, AGameEndedAfterTheGeneratorsTapGoesOnToTheMergeAfterIt) {
    // The generator's output is kept with the board, its step is recorded only with the merge that
    // follows: at the next start the chosen cell holds the output already, so the generator could
    // not put it there again. The tutorial goes on to the merge.
    eng::test::LogCapture log;
    FirstMergeRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.MakeTheTwoOpeningMerges());
    ASSERT_TRUE(run.Until([&run] { return run.PointerShown(); }, 3)) << "the generator is pointed at";
    run.Tap(GameObjectIdentifier::Get(MergeTablePanelTemplate::ShelterGeneratorKey));
    ASSERT_TRUE(run.Until([&run] { return run.Cell(17) == "KVL_hostel_furniture_1"; }, 3));
    run.Restart(R"(["_InitialTutorial","FirstInGameTutorial"])");
    ASSERT_NE(run.location, nullptr);
    EXPECT_EQ(run.device->GetString(VN_T_1_TutorialHandler::ProgressKey), "[0,1]");
    ASSERT_TRUE(run.Until([&run] { return run.MergeShown(); }, 5)) << "the merge after the generator";
    EXPECT_FALSE(run.PointerShown());
    run.f->Frames(10);
    run.DragAsPointed();
    ASSERT_TRUE(run.Until([&run] { return run.Handler() && run.PointerShown(); }, 5)) << "the order card";
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error) + log.sink().Count(eng::LogLevel::Exception), 0u);
}

TEST(FirstMergeTutorialTest, DoesNotStartOncePassed) {
    FirstMergeRun run(R"(["_InitialTutorial","FirstInGameTutorial","VN_T_1"])");
    ASSERT_NE(run.location, nullptr);
    run.f->Frames(60);
    EXPECT_EQ(run.Handler(), nullptr);
}

TEST(FirstMergeTutorialTest, AFailureIsOneErrorLineAndGivesTheSettlementBackUnmarked) {
    eng::test::LogCapture log;
    // A hint off the board: the designer's data is wrong.
    FirstMergeRun run(R"(["_InitialTutorial","FirstInGameTutorial"])", nullptr, [] {
        TutorialHandlerTemplates::Register<VN_T_1_TutorialHandler>(
            VN_T_1_TutorialHandler::TemplateKey, [](eng::GameObject&, VN_T_1_TutorialHandler& handler) {
                handler.uiPrefab = TemplateReference(VN_T_1_UITutorial::Address);
                handler.hostelBuildingId = Shelter;
                handler.dromBoardKey = ShelterBoard;
                handler.HintTutorialsHostel = {{99, 17, "KVL_hostel_blanket_2", ""},
                                               {17, 25, "KVL_hostel_blanket_3", ""}};
            });
    });
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&log] { return log.sink().Count(eng::LogLevel::Exception) > 0; }));
    run.f->Frames(30);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 1u);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error), 0u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "VN_T_1 at merge 0"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "cell 99"));
    EXPECT_EQ(run.Handler(), nullptr) << "the tutorial stopped";
    EXPECT_TRUE(run.Ticking());
    EXPECT_GT(run.DailyMax(), 0);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(run.Passed(), R"(["_InitialTutorial","FirstInGameTutorial"])");
    EXPECT_EQ(run.device->GetString(VN_T_1_TutorialHandler::ProgressKey, ""), "");
}

TEST(FirstMergeTutorialTest, AnOrderCollectedWhileTheHandIsOnTheGeneratorCountsAsDone) {
    // The second merge makes the blanket the shelter's first order asks for: a tap on its card
    // while the hand points at the generator fills it, and the tutorial still comes to its end.
    eng::test::LogCapture log;
    FirstMergeRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.MakeTheTwoOpeningMerges());
    ASSERT_TRUE(run.Until([&run] { return run.PointerShown(); }, 3)) << "the generator is pointed at";
    eng::GameObject* cards = GameObjectIdentifier::Get(MergeTablePanelTemplate::OrdersContainerKey);
    ASSERT_NE(cards, nullptr);
    auto* card = cards->GetComponentInChildren<WidgetOrderUIView>();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->Id(), "order_shelter1_1");
    run.Tap(&card->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.Cell(25).empty(); }, 3)) << "the blanket went with the order";

    // The hand stays on the generator: the board's change by the order is not its output.
    ASSERT_TRUE(run.Until([&run] { return run.PointerShown(); }, 1));
    run.Seconds(1);
    ASSERT_TRUE(run.PointerShown());
    run.Tap(GameObjectIdentifier::Get(MergeTablePanelTemplate::ShelterGeneratorKey));
    ASSERT_TRUE(run.Until([&run] { return run.Cell(17) == "KVL_hostel_furniture_1"; }, 3));
    ASSERT_TRUE(run.Until([&run] { return run.MergeShown(); }, 3));
    run.f->Frames(10);
    run.DragAsPointed();
    ASSERT_TRUE(run.Until([&run] { return run.Passed().find("\"VN_T_1\"") != std::string::npos; }, 5))
        << "the tutorial reaches its end";
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"dorms_merge_1", "dorms_order_complete"}));
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error) + log.sink().Count(eng::LogLevel::Exception), 0u);
}
