#pragma once
// The kitchen's merges and first order: the kitchen opened, its board limited to the cells of one
// designer-set merge after another (a hand gliding from the one cell to the other), then a hand on
// the kitchen's order card until the player completes that order; "_DailyTaskTutorialTEMP" is
// then marked passed (stored at once, published a second later). The merges done are kept on the
// device ("--daily-task-tutorial-progress--"): after a restart the flow runs again from its start
// and a merge already done ends at once.
//
// The kitchen's board picture and orders strip are those of the kitchen's open merge table panel.
// A failure is one error line, then the whole stop (input locks released, the clock ticking, the
// limits lifted, the board's cells all usable again); nothing is marked passed.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/data/IDataManager.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/late/LateTutorial.h"
#include "game/tutorials/presentation/BaseUITutorial.h"

namespace eng {
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace eng

namespace game {

class IBoardService;
class IBoardTutorial;
class ITutorialContextAffector;
class MergeTablePanelView;
class WidgetOrderUIView;

class DailyTask_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/DailyTask_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    // The hand of the merges and its two anchors, which each merge puts on its two cells.
    MergeCanvasHandler* mergeCanvasHandler = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;  // shown during the merges
    eng::CanvasGroup* helloCanvas2 = nullptr; // shown during the order

    eng::async::Task<> ShowFirstCanvas();
    eng::async::Task<> HideMergeHints();
    // The order panel fading in (not awaited) and the pointers following the card.
    void ShowOrderHint(eng::GameObject* card);
    // Every panel fading out (not awaited).
    void HideCanvas();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    std::shared_ptr<eng::rx::IDisposable> _orderPointer;
};

class DailyTask_TutorialHandler final : public LateTutorial<DailyTask_UITutorial> {
public:
    static constexpr const char* Key = "daily-task-tutorial";
    static constexpr const char* ProgressKey = "--daily-task-tutorial-progress--";
    static constexpr const char* OpenBuildingForce = "open-building-force";
    static constexpr const char* StartStep = "quest6_claim";
    static constexpr double ViewSeconds = 0.5;
    static constexpr double PauseSeconds = 0.3;
    static constexpr double PublishSeconds = 1.0;
    static constexpr double StopHintsSeconds = 0.5;
    // How long the kitchen's panel may take to open after the view is up.
    static constexpr double PanelSeconds = 5.0;
    static constexpr int QuestsCount = 3;

    // ---- template data ------------------------------------------------------------------------
    std::string kitchenBuildingId;
    std::string kitchenBoardKey;
    std::vector<HintTutorial> HintTutorials;

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }

protected:
    void Start() override;
    eng::async::Task<> ShowTutorial() override;
    [[nodiscard]] std::string TutorialName() const override { return Key; }
    void InjectFields(eng::di::Container& container) override;
    void RestoreLimits() override;

private:
    eng::async::Task<> Hint(HintTutorial tutor, int step, eng::RectTransform* boardImage);
    eng::async::Task<> WaitOrderCompletion(int currentStep, eng::ObjectRef<MergeTablePanelView> panel);
    eng::async::Task<MergeTablePanelView*> WaitKitchenPanel();
    [[nodiscard]] WidgetOrderUIView* PointedCard(const MergeTablePanelView& panel) const;

    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<IBoardService> _boardService;
    TutorialStepProgress _passed{nullptr, ProgressKey};
    bool _limited = false;
};

} // namespace game
