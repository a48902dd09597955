#pragma once
// The first merge tutorial, on the shelter's board: the shelter's panel opened, two merges led by
// the merge canvas, the generator tapped for a chosen element in a chosen cell, the merges that
// follow, then the shelter's first order card pointed at until that order is completed; "VN_T_1"
// is stored at once and published a second later. Each finished board step is kept under
// "--VN_T_1-tutorial-progress--"; a start after a restart skips the board steps already done (and
// reports the skipped merges again). The order step always runs; a shelter order already among the
// saved completions when it begins (a game ended after the order's commit, before the tutorial's)
// is its outcome reached.
//
// It limits the meta game (1 quest, no daily task, orders only for the shelter) and stops the
// clock; after a normal end both stay as they are and the handler stays, hidden, until the scene
// goes. A failure (no board image, no board, a hint off the board, a missing order card...) is one
// error line naming the tutorial and its step; then the whole stop runs: locks and lifts released,
// the board unrestricted, the limits taken back and the clock ticking again; "VN_T_1" is not
// stored, so the tutorial runs again at the next start.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/data/IDataManager.h"
#include "game/tutorials/VN_T_1/VN_T_1_UITutorial.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/MergeHint.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/presentation/BaseTutorial.h"
#include "game/tutorials/presentation/TutorialLimits.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class IBoardService;
class IBoardTutorial;
class IEcsContext;
class IOrderService;
class ITaskService;
class ITaskTypeProvider;
class ITutorialContextAffector;
struct LocationConfig;
class MergeTablePanelView;

class VN_T_1_TutorialHandler final
    : public BaseTutorial<VN_T_1_UITutorial, TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "VN_T_1";
    static constexpr const char* ProgressKey = "--VN_T_1-tutorial-progress--";
    static constexpr const char* BoardImageKey = "board-hostel-raw-image";
    static constexpr const char* GeneratorKey = "hostel-generator";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* SendEventLine = "[SendEvent] ";
    static constexpr const char* FirstMergeStep = "dorms_merge_1";
    static constexpr const char* OrderCompleteStep = "dorms_order_complete";
    static constexpr double PublishDelaySeconds = 1.0;
    static constexpr int BoardSettleFrames = 2;
    // The step of the generator taps (recorded with the first merge after them).
    static constexpr int GeneratorStep = 2;

    // ---- template data ------------------------------------------------------------------------
    std::vector<MergeHint> HintTutorialsHostel;
    std::vector<GeneratorWhiteListItem> GeneratorClickItem;
    std::vector<MergeHint> HintTutorialsHostelAfterGeneratorClicked;
    std::string hostelBuildingId;
    std::string dromBoardKey;

    using InjectMethod =
        eng::di::DepsWithContainer<ITutorialPassService, IDataManager, IBoardService, ITaskService>;
    void Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                   std::shared_ptr<IDataManager> dataManager, std::shared_ptr<IBoardService> boardService,
                   std::shared_ptr<ITaskService> taskService, eng::di::Container& container);

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    void MarkPassed(int part) { _passed.MarkPassed(part); }
    // Stopped before its end, the tutorial gives the settlement back as it found it.
    void ForceStop() override;

    // The handler's template under TemplateKey (the shelter, its board and its hints), and its view's.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void Start() override;

private:
    eng::async::Task<> Run();
    eng::async::Task<> ShowTutorial();
    eng::async::Task<> ShowMergeHint(const std::string& boardKey, eng::RectTransform* activeBoardImage,
                                     std::vector<MergeHint> mergeHints, eng::GameObject* image, int step);
    eng::async::Task<> WaitGeneratorClick(std::vector<GeneratorWhiteListItem> generatorWhiteList,
                                          int currentStep);
    eng::async::Task<MergeTablePanelView*> PanelView();
    eng::async::Task<> PointAtOrder(MergeTablePanelView& panel);
    // One merge step of the flow: the hint, its record and its event.
    eng::async::Task<> MergeStep(const MergeHint& hint, int step, bool firstMerge);

    void SendEvent(const TutorialEvents::MainTutorialStepCompleteEvent& e);
    [[nodiscard]] IBoardTutorial& Board();
    [[nodiscard]] VN_T_1_UITutorial& View() const;
    [[nodiscard]] eng::async::CancellationToken Token() { return CancellationTokenSource().Token(); }
    void ThrowIfStopped(const std::shared_ptr<bool>& alive) const;
    void Restore();

    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<ITaskTypeProvider> _taskTypeProvider;
    std::shared_ptr<IOrderService> _orderService;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    TutorialStepProgress _passed{nullptr, ProgressKey};
    TutorialLimits _limits;
    BoardRef _boardView;
    // The shelter's board image and the first of them that is active.
    eng::GameObject* _boardImage = nullptr;
    eng::RectTransform* _activeBoardImage = nullptr;
    std::string _step = "start";
    bool _limitsSet = false;
    bool _finished = false;
    // An order of the shelter completed since the tutorial began, before its card was pointed at.
    bool _orderDoneAhead = false;
};

} // namespace game
