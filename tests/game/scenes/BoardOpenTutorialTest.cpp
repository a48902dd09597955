// The board opening tutorial on the running location, started by its link of the chain once the
// sawmill is built, and played by taps and drags where it points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/scenes/LocationCameras.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/board_open/BoardOpen_TutorialHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/ui/planes/PanelTemplates.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "tests/game/scenes/BoardTutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using H = BoardOpen_TutorialHandler;
// These must match the location's own building ids to the letter: the sawmill's is looked up among
// the location's links, and the fireplace's is compared with the buildings that have orders.
constexpr const char* Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
constexpr const char* Shelter = "9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]";
constexpr const char* Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
// The chain up to the sawmill's build.
constexpr const char* PastSawmillBuild =
    R"(["_InitialTutorial","FirstInGameTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1",)"
    R"("_BuildSawmill"])";

// Starts the location with the chain passed up to the sawmill's build and, if asked, with a stored
// progress record. The tests use beforeStart to change the registered tutorial templates before
// the chain reaches them.
struct BoardOpenRun : test::BoardTutorialRun {
    explicit BoardOpenRun(const char* progress = nullptr, const std::function<void()>& beforeStart = {})
        : BoardTutorialRun(PastSawmillBuild, {Shelter, Sawmill}, Stored(progress), beforeStart) {}

    // Null stores nothing, while an empty string stores an empty record; the test of unreadable
    // records relies on the difference.
    static std::vector<std::pair<std::string, std::string>> Stored(const char* progress) {
        if (!progress) return {};
        return {{H::ProgressKey, progress}};
    }
    // The base class name is spelled out because this method hides the base's template of the same
    // name.
    [[nodiscard]] H* Handler() const { return BoardTutorialRun::Handler<H>(); }
    // Null until the tutorial has started and its UI exists, and again once the handler is gone.
    // Waiting conditions therefore test it before looking at a canvas.
    [[nodiscard]] BoardOpen_UITutorial* View() const {
        return Handler() ? Handler()->UiHandler.Get() : nullptr;
    }
    // The alpha limit makes a canvas count as shown only once its fade-in is practically over; a
    // null group counts as not shown.
    [[nodiscard]] static bool Shown(const eng::CanvasGroup* group) {
        return group && group->gameObject().ActiveInHierarchy() && group->Alpha() > 0.99f;
    }
    // Taps are sent only after this holds where a step has just changed, since a remaining touch
    // lock could swallow them.
    [[nodiscard]] bool Free() const { return TouchLocker::LockersCount().Value() == 0; }
    [[nodiscard]] std::string Cell(int cell) const { return BoardTutorialRun::Cell(H::BoardKey, cell); }
    // A JSON list of the finished steps' numbers, such as "[0,1]", or an empty string when nothing
    // is stored.
    [[nodiscard]] std::string Record() const { return device->GetString(H::ProgressKey, ""); }
    [[nodiscard]] eng::GameObject* DragInput() const {
        return eng::InputReplay::FindByPath("LocationCameras/CameraStates/CameraDragController");
    }
};

} // namespace

TEST(BoardOpenTutorialTest, OpensTheSawmillBoardLeadsTwoMergesTheGeneratorAndAnOrderThenLetsTheBoardGo) {
    eng::test::LogCapture log;
    // The chain waits after this link: the fireplace's upgrade would open its own building at once.
    BoardOpenRun run(nullptr, [] { TutorialHandlerTemplates::Unregister("t_upgrade_fireplace"); });
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] {
        return run.View() && BoardOpenRun::Shown(run.View()->clickSawmillCanvas) && run.Free();
    })) << "the link after the sawmill's build starts it and points at the sawmill";
    // While the tutorial runs, the settlement is on hold: its clock stands, there are no quests or
    // daily tasks, and the fireplace's are the only orders left.
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.Quests(), 0);
    EXPECT_EQ(run.DailyMax(), 0);
    EXPECT_EQ(run.OrderBuildings(), std::vector<std::string>{Fireplace});
    eng::GameObject* dragInput = run.DragInput();
    ASSERT_NE(dragInput, nullptr);
    EXPECT_FALSE(dragInput->ActiveSelf()) << "the camera cannot be dragged away";
    EXPECT_TRUE(run.View()->overlayVignetteView->BlocksRaycasts());
    // The hand stands over the sawmill (its fingertip, the hand's top, on the building's point).
    const auto& links = run.location->Resolve<ILocationLinksProvider>()->GuidProviders();
    // Checked before the iterator is dereferenced in the next line.
    ASSERT_NE(links.find(Sawmill), links.end());
    const eng::Vector2 sawmill = test::BoardTutorialRun::ScreenOf(&links.find(Sawmill)->second->gameObject());
    const eng::Vector3 hand = run.View()->indicatorElementRoots.front()->transform().Position();
    EXPECT_NEAR(hand.x, sawmill.x, 2);
    EXPECT_NEAR(hand.y, sawmill.y, 2);

    // A tap opens the sawmill's board; the hand shows the first merge.
    run.Tap(&run.View()->clickZone->gameObject());
    ASSERT_TRUE(run.Until([&run] { return BoardOpenRun::Shown(run.View()->helloCanvas) && run.Free(); }, 5));
    EXPECT_TRUE(dragInput->ActiveSelf());
    // Opening the board is step 0 and is stored at once, before any merge.
    EXPECT_EQ(run.Record(), "[0]");
    // The route through the cells depends on this layout: the two pieces of level 1 in 24 and 17
    // merge into a level 2 in 17, which merges with the level 2 in 25 into a level 3. That leaves
    // 17 empty for the generator's piece.
    ASSERT_EQ(run.Cell(24), "KVL_sawmill_lumbert_1");
    ASSERT_EQ(run.Cell(17), "KVL_sawmill_lumbert_1");
    ASSERT_EQ(run.Cell(25), "KVL_sawmill_lumbert_2");
    BoardOpen_UITutorial* view = run.View();
    EXPECT_GT(test::BoardTutorialRun::ScreenOf(view->handPos1).y -
                  test::BoardTutorialRun::ScreenOf(view->handPos2).y,
              20)
        << "the hand's anchors stand over the cells, one line apart";
    // The pointed pair dragged the other way round merges as the hand shows it.
    run.Drag(view->handPos2, view->handPos1);
    ASSERT_TRUE(run.Until([&run] { return run.Cell(17) == "KVL_sawmill_lumbert_2"; }, 3));
    ASSERT_TRUE(run.Until([&run] { return run.Record() == "[0,1]" && run.Free(); }, 3));

    // Takes the new piece from 17 onto the one in 25.
    run.Drag(view->handPos2, view->handPos3);
    ASSERT_TRUE(run.Until([&run] { return run.Cell(25) == "KVL_sawmill_lumbert_3"; }, 3));
    ASSERT_TRUE(run.Until([&run] { return run.Record() == "[0,1,2]" && run.Free(); }, 3));

    // The generator's next output is the tutorial's.
    ASSERT_TRUE(run.Until([&run] { return BoardOpenRun::Shown(run.View()->helloCanvas2); }, 3));
    eng::GameObject* generator = GameObjectIdentifier::Get(MergeTablePanelTemplate::SawmillGeneratorKey);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(view->indicatorElementRoots.front()->transform().Position().x,
              view->generatorPos->transform().Position().x);
    run.Tap(generator);
    // The piece lands in 17, the cell the second merge emptied.
    ASSERT_TRUE(run.Until([&run] { return run.Cell(17) == "KVL_sawmill_lumbert_1"; }, 3));
    ASSERT_TRUE(run.Until([&run] { return run.Record() == "[0,1,2,3]" && run.Free(); }, 3));

    // The fireplace's order asks for firewood: the board is free again (23 took no taps before)
    // and two pieces make it.
    eng::GameObject* cards = GameObjectIdentifier::Get(MergeTablePanelTemplate::OrdersContainerKey);
    ASSERT_NE(cards, nullptr);
    auto* card = cards->GetComponentInChildren<WidgetOrderUIView>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Id(), "order_fireplace_1");
    ASSERT_EQ(run.Cell(23), "KVL_sawmill_firewood_1");
    ASSERT_EQ(run.Cell(19), "KVL_sawmill_firewood_1");
    // Lets the card and the hand come to rest, as the tap below goes to where the hand then
    // points.
    run.f->Frames(30);
    // The hand rests where a tap hands the order over, off the card's items (a tap on an item asks
    // about its element).
    eng::GameObject* pointer = view->orderPos;
    // The order is not ready yet, so this tap must do nothing; the same spot is tapped again once
    // the firewood is merged.
    run.Tap(pointer);
    run.f->Frames(10);
    EXPECT_EQ(run.popups->Last<MergeElementInfoPopupController>(), nullptr)
        << "a tap where the hand points opens no element info over the card";
    run.Drag(BoardOpenRun::CellOnScreen(23), BoardOpenRun::CellOnScreen(19));
    ASSERT_TRUE(run.Until([&run] { return run.Cell(19) == "KVL_sawmill_firewood_2"; }, 3));
    std::vector<std::string> published;
    // Subscribed before the order is handed over, so the announcement cannot be missed, and the
    // list can be shown to be still empty when the record is complete.
    auto watch = run.location->Resolve<ITutorialPassService>()->PassedTutorials().ObserveAdd().Subscribe(
        [&published](const eng::rx::CollectionAddEvent<std::string>& e) { published.push_back(e.value); });
    // The card is ready a little after the merge, and a tap before that would not hand the order
    // over.
    ASSERT_TRUE(run.Until([card] { return card->Model() && card->Model()->IsDone().Value(); }, 3));
    run.Tap(pointer);
    ASSERT_TRUE(run.Until([&run] { return run.Record() == "[0,1,2,3,4]"; }, 5));
    // The service already answers that the tutorial is passed, while its collection of passed
    // tutorials gets the entry later.
    EXPECT_TRUE(run.location->Resolve<ITutorialPassService>()->IsTutorialPassed("BoardOpenTutorial"));
    EXPECT_TRUE(published.empty()) << "published a second after it is stored";
    ASSERT_TRUE(run.Until([&published] { return !published.empty(); }, 2));
    EXPECT_EQ(published.front(), "BoardOpenTutorial");
    run.f->Frames(10);

    // The record has five numbers, but there are four named steps: opening the board is stored as
    // 0 and has no name here.
    EXPECT_EQ(run.Steps(),
              (std::vector<std::string>{"merge_1", "merge_2", "produce_item", "order_complete"}));
    EXPECT_NE(run.Handler(), nullptr) << "the handler stays, hidden, until the scene goes";
    EXPECT_FALSE(run.Ticking()) << "after a normal end the clock stays stopped";
    EXPECT_TRUE(run.Free());
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error) + log.sink().Count(eng::LogLevel::Exception), 0u);
    // The next link's template was unregistered at the start, so the warning that names it shows
    // the chain did reach it.
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "'t_upgrade_fireplace'")) << "the chain went on";
}

// Steps 0, 1 and 2 are recorded as done, so the tutorial resumes at the generator. The board has
// to be opened again even though step 0 is stored, because the generator can be tapped only there.
TEST(BoardOpenTutorialTest, AStoredRecordSkipsTheFlightAndTheFirstMergesButStillOpensTheBoard) {
    eng::test::LogCapture log;
    BoardOpenRun run("[0,1,2]");
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.View() && BoardOpenRun::Shown(run.View()->helloCanvas2); }));
    EXPECT_FALSE(BoardOpenRun::Shown(run.View()->clickSawmillCanvas));
    EXPECT_NE(GameObjectIdentifier::Get(MergeTablePanelTemplate::BoardImageKey), nullptr)
        << "the board is open";
    // This is the piece the cell holds on a fresh board; a replayed first merge would have left a
    // level 2 here.
    EXPECT_EQ(run.Cell(17), "KVL_sawmill_lumbert_1") << "the skipped merges did not touch the board";
    // The fresh board already shows the generator's piece in 17: that step ends at once.
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"produce_item"});
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error) + log.sink().Count(eng::LogLevel::Exception), 0u);
}

// "null" is valid JSON but no list, and "" is a record that exists but is empty. Both must start
// the tutorial from its first step, as the unreadable text does, without an exception.
TEST(BoardOpenTutorialTest, ARecordThatIsNoJsonIsNoStepDone) {
    for (const char* stored : {"not json", "null", ""}) {
        eng::test::LogCapture log;
        BoardOpenRun run(stored);
        ASSERT_NE(run.location, nullptr);
        EXPECT_TRUE(run.Until([&run] {
            return run.View() && BoardOpenRun::Shown(run.View()->clickSawmillCanvas);
        })) << stored;
        EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u) << stored;
    }
}

TEST(BoardOpenTutorialTest, AFailureIsOneLineAndGivesTheSettlementAndTheCameraBackUnmarked) {
    eng::test::LogCapture log;
    // The tutorial's building is not on the location: the designer's data is wrong.
    BoardOpenRun run(nullptr, [] {
        // Registers the tutorial's own key with a good UI prefab and an unknown building, so the
        // building is the one thing that can fail.
        TutorialHandlerTemplates::Register<H>(H::TemplateKey, [](eng::GameObject&, H& handler) {
            handler.uiPrefab = TemplateReference(BoardOpen_UITutorial::Address);
            handler.buildingKey = "no-such-building";
        });
    });
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&log] { return log.sink().Count(eng::LogLevel::Exception) > 0; }));
    // The extra frames give a second exception time to appear and the clean-up time to finish
    // before the checks.
    run.f->Frames(30);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "no-such-building"));
    EXPECT_EQ(run.Handler(), nullptr) << "the tutorial stopped";
    // All that the tutorial took is given back: the camera drag, the clock, the daily tasks and
    // the touches.
    EXPECT_TRUE(run.DragInput()->ActiveSelf());
    EXPECT_TRUE(run.Ticking());
    EXPECT_GT(run.DailyMax(), 0);
    EXPECT_TRUE(run.Free());
    // The chain's progress is what the run began with and no step is stored, so the failed
    // tutorial does not count as passed.
    EXPECT_EQ(run.Passed(), PastSawmillBuild);
    EXPECT_EQ(run.Record(), "");
}

TEST(BoardOpenTutorialTest, AStopInTheMiddleLetsTheBoardGoAndGivesTheSettlementBack) {
    eng::test::LogCapture log;
    BoardOpenRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until(
        [&run] { return run.View() && BoardOpenRun::Shown(run.View()->clickSawmillCanvas) && run.Free(); }));
    run.f->Frames(30);
    run.Tap(&run.View()->clickZone->gameObject());
    ASSERT_TRUE(run.Until([&run] { return BoardOpenRun::Shown(run.View()->helloCanvas) && run.Free(); }, 5));
    BoardOpen_UITutorial* view = run.View();
    // The screen points are read before the stop, since the view belongs to the handler that goes
    // away with it.
    const eng::Vector2 from = test::BoardTutorialRun::ScreenOf(view->handPos2);
    const eng::Vector2 to = test::BoardTutorialRun::ScreenOf(view->handPos1);
    run.Handler()->ForceStop();
    // The handler is gone only some frames after ForceStop, so the checks wait.
    run.f->Frames(30);
    EXPECT_EQ(run.Handler(), nullptr);
    EXPECT_TRUE(run.Ticking());
    EXPECT_GT(run.DailyMax(), 0);
    EXPECT_TRUE(run.Free());
    // The drag the first merge refused merges now.
    run.Drag(from, to);
    // Without the tutorial the result stands where the piece was dropped, in 24. During the
    // tutorial the same drag gives it in 17.
    EXPECT_TRUE(run.Until([&run] { return run.Cell(24) == "KVL_sawmill_lumbert_2"; }, 2));
    // The merge made after the stop is not recorded; only the opening of the board stays stored,
    // and the chain's progress has not moved.
    EXPECT_EQ(run.Record(), "[0]");
    EXPECT_EQ(run.Passed(), PastSawmillBuild);
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Exception), 0u);
}
