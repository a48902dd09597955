#pragma once
// The second merge tutorial. From the quests window the player is sent to the sawmill's board by
// the go button of the quest "q_1_5"; the character speaks over the sawmill's first order card;
// the board image and the generator are lifted while the player merges until every listed element
// lies movable on the board; then the hand points at that order card until that order is done.
// "VN_T_2" is marked passed (published a second later) and the tutorial stops. A start after a game
// ended between the order's completion and that mark passes it at once.
//
// Whatever way it ends, the board's tap, move and generator restrictions are lifted, the clock
// ticks again and the handler stops. A quests window closed before its row was tapped opens again
// on the row. A failure (no board, no card of the sawmill's orders) is one error line; the limits
// it set are lifted and nothing is marked, so the chain offers it again at the next load.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/tutorials/VN_T_2/VN_T_2_UITutorial.h"
#include "game/tutorials/board/CompleteChainHandler.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/late/LateTutorial.h"

namespace game {

class IBoardService;
class IBoardTutorial;
class ITaskTypeProvider;
class ITutorialContextAffector;
class MergeTablePanelView;
class WidgetOrderUIView;
struct LocationConfig;

class VN_T_2_TutorialHandler final : public LateTutorial<VN_T_2_UITutorial> {
public:
    static constexpr const char* TemplateKey = "VN_T_2";
    static constexpr const char* ProgressKey = "--VN_T_2-tutorial-progress--";
    static constexpr const char* QuestId = "q_1_5";
    static constexpr const char* GoStep = "quest5_go";
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";
    static constexpr const char* BoardImageKey = "board-raw-image";
    static constexpr const char* GeneratorKey = "sawmill-generator";
    static constexpr const char* SawmillKey = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
    // The sawmill's board (its read model is published under the board's id, not the building's).
    static constexpr const char* SawmillBoardKey = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
    static constexpr int PopupFrames = 5;
    // The steps kept under ProgressKey: the merges done, the order filled (recorded in the commit
    // of the order's completion; a start that finds it passes the tutorial at once).
    static constexpr int MergedStep = 0;
    static constexpr int OrderDoneStep = 1;
    static constexpr double AfterQuestsSeconds = 0.5;
    static constexpr double DialogSeconds = 2.0;
    static constexpr double PublishDelaySeconds = 1.0;
    static constexpr const char* NoCardError = "the sawmill's table shows no order card of the building";

    // ---- template data ------------------------------------------------------------------------
    BlockingItems _blockingItems;
    std::string sawmillBoardKey;
    std::string buildingKey = SawmillKey;

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    void MarkPassed(int part) { _passed.MarkPassed(part); }

    // The handler template under TemplateKey, and its view's layout.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void Start() override;
    eng::async::Task<> ShowTutorial() override;
    // Marks the tutorial passed, publishes it a second later and stops.
    eng::async::Task<> Pass();
    void InjectFields(eng::di::Container& container) override;
    [[nodiscard]] std::string TutorialName() const override { return TemplateKey; }
    void RestoreLimits() override;

private:
    eng::async::Task<> WaitEnterInContext();
    // Until the board holds the blocking items, or the order came first.
    eng::async::Task<> WaitMergedBlockingItems(std::shared_ptr<bool> orderDone);
    // The card of the sawmill's table of an order (not a daily task) of buildingKey: the first that
    // the board fills now, else the first.
    [[nodiscard]] WidgetOrderUIView* FindOrderCard(const MergeTablePanelView& panel) const;
    // True once the card's order is filled; false when the card went first.
    eng::async::Task<bool> WaitOrderCompleted(WidgetOrderUIView& card);
    // Locked for the length of the wait.
    eng::async::Task<> LockedDelay(double seconds);
    // The board's restrictions lifted, the clock ticking again.
    void CleanUp();

    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<ITaskTypeProvider> _taskTypeProvider;
    TutorialStepProgress _passed{nullptr, ProgressKey};
    bool _boardFound = false;
    bool _limited = false;
};

} // namespace game
