#pragma once
// The kitchen's merges and first order: the kitchen opened, its board limited to the cells of one
// designer-set merge after another (a hand gliding from the one cell to the other), then a hand on
// the kitchen's order card until the player completes that order; "_DailyTaskTutorialTEMP" is
// then marked passed (stored at once, published a second later). The merges done are kept on the
// device ("--daily-task-tutorial-progress--"): after a restart the flow runs again from its start
// and a merge already done ends at once; a kitchen order already among the saved completions when
// the order step begins (a game ended after the order's commit, before the tutorial's) is its
// outcome reached.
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
class IEnergyDecrementService;
class IEnergyProvider;
class IOrderService;
class ILocationLinksProvider;
class MergeElementInfoPopupController;
class ITutorialContextAffector;
class MergeTablePanelView;
class WidgetOrderUIView;

class DailyTask_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/DailyTask_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    // The hand of the merges and its two anchors, which each merge puts on its two cells.
    MergeCanvasHandler* mergeCanvasHandler = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;            // shown during the merges
    eng::CanvasGroup* helloCanvas2 = nullptr;           // shown during the order (and the generator hint)
    eng::CanvasGroup* helloCanvas3 = nullptr;           // shown during the no-energy hint
    eng::CanvasGroup* openInfoPopupCanvas = nullptr;    // asks to open an element's information
    eng::CanvasGroup* clickBuildingKeyCanvas = nullptr; // asks to act in that popup
    eng::GameObject* handPos4 = nullptr;
    eng::GameObject* generatorPos = nullptr; // the pointers' place in the generator hint
    eng::GameObject* orderPos = nullptr;     // and in the no-energy hint

    eng::async::Task<> ShowFirstCanvas();
    eng::async::Task<> HideMergeHints();
    // The order panel fading in (not awaited) and the pointers following the card.
    void ShowOrderHint(eng::GameObject* card);
    // Every panel fading out (not awaited).
    void HideCanvas();

    // The hints of the steps the flow does not take.
    // Ends the pointers' tweens, completed.
    void KillTweens();
    // helloCanvas2 fading in (not awaited), the pointers at generatorPos.
    void ShowGeneratorClickHint();
    eng::async::Task<> HideGeneratorHints();
    // helloCanvas3 fading in (not awaited), the pointers at orderPos.
    void ShowNoEnergyHint();
    // The group fading in (not awaited) while the pointers follow uiPosition each frame; the
    // handle ends the following. The hides start the fade out and complete at once.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowInformPopupOpen(eng::GameObject* uiPosition);
    eng::async::Task<> HideInformPopupOpen();
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
    ShowClickBuildingInfo(eng::GameObject* uiPosition);
    eng::async::Task<> HideClickBuildingInfo();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    // The group fading in while the pointers follow uiPosition; the handle ends the following.
    std::shared_ptr<eng::rx::IDisposable> FollowWithGroup(eng::CanvasGroup* group,
                                                          eng::GameObject* uiPosition);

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

    static constexpr const char* rootOrders = "hostel-orders-container";
    static constexpr const char* rootKitchenOrders = "kitchen-orders-container";
    static constexpr const char* HostelGenerator = "hostel-generator";
    static constexpr int DormantOverlayOrder = 1001;

    // ---- template data ------------------------------------------------------------------------
    std::string kitchenBuildingId;
    std::string kitchenBoardKey;
    std::string dormBuildingKey;
    std::string dromBoardKey;
    std::vector<HintTutorial> HintTutorials;
    std::vector<HintTutorial> HintTutorialsHostel;

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    // Adds the step to the progress, stored and flushed at once.
    void MarkPassed(int part) { _passed.MarkPassed(part); }

    // Steps of the tutorial's outfit that its flow does not take. Those with a step are done at
    // once when the progress holds it; none records anything.
    // The element information: its button on the last element of the kitchen's order card lifted
    // until the popup shows, then the popup's generators lifted until it hides.
    eng::async::Task<> ProcessElementInfoPopup();
    // The dormitory's generator lifted until its board changes; meanwhile energy at or above the
    // bound is taken down to about resultEnergyValue.
    eng::async::Task<> WaitGeneratorClick(float boundEnergyValue, int resultEnergyValue, int currentStep);
    // The same, done at the first "open-no-energy" instead, without a step event.
    eng::async::Task<> WaitGeneratorClickWithNoEnergy(float boundEnergyValue, int resultEnergyValue,
                                                      int currentStep);
    // The no-energy popup, once shown, made free and not closable; its skips and buys are reported
    // until it hides.
    eng::async::Task<> WaitNoEnergyPopup(int currentStep);
    // The building opened, then waits for its merge table panel.
    eng::async::Task<> OpenField(std::string buildingKey);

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

    eng::async::Task<> GeneratorStep(float boundEnergyValue, int resultEnergyValue, int currentStep,
                                     bool byNoEnergy);

    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<ILocationLinksProvider> _locationLinksProvider;
    std::shared_ptr<IEnergyProvider> _energyProvider;
    std::shared_ptr<IEnergyDecrementService> _energyDecrementService;
    std::shared_ptr<IOrderService> _orderService;
    eng::ObjectRef<MergeElementInfoPopupController> _infoPopup;
    TutorialStepProgress _passed{nullptr, ProgressKey};
    bool _limited = false;
};

} // namespace game
