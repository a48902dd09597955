#pragma once
// The third merge tutorial: on the open table of boardKey the board takes taps only on the chains
// of the items of the order, up to each item's level, until the board holds them all; then the
// hand points at that order's card until that order (and no other) is done. The finished steps are
// kept under "--<TutorialKey>-tutorial-progress--" (the debug start names it "VN_T_3"); "VN_T_3" is
// marked passed, published a second later. No analytics step is sent.
//
// Whatever way it ends, the board's restrictions are lifted, the clock ticks again and the handler
// stops. An order that does not exist or has no card on the table is a failure like any other: one
// error line, nothing marked.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorials/VN_T_3/VN_T_3_UITutorial.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/core/ITutorialHandler.h"
#include "game/tutorials/late/LateTutorial.h"

namespace game {

class CompleteChainHandler;
class IElementsChainProvider;
class MergeTablePanelView;

class VN_T_3_TutorialHandler final : public LateTutorial<VN_T_3_UITutorial>, public IConfigurableTutorial {
public:
    static constexpr const char* TemplateKey = "VN_T_3";
    static constexpr double PublishDelaySeconds = 1.0;

    // ---- template data ------------------------------------------------------------------------
    CompleteChainHandler* completeChainHandler = nullptr;
    std::string boardKey;
    std::string order;

    // A string names the progress record; anything else is ignored.
    void Configure(const std::any& data) override;
    std::optional<std::string> TutorialKey;
    // "--" + TutorialKey + "-tutorial-progress--".
    [[nodiscard]] std::string ProgressKey() const;

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    // Records the step and moves on to the next number.
    void MarkPassed(int& part);

    // The handler template under TemplateKey, and its view's layout.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void Start() override;
    eng::async::Task<> ShowTutorial() override;
    void InjectFields(eng::di::Container& container) override;
    [[nodiscard]] std::string TutorialName() const override { return TemplateKey; }
    void RestoreLimits() override { CleanUp(); }

private:
    eng::async::Task<> PrepareEnvironment();
    eng::async::Task<> WaitMerge(eng::GameObject* input, eng::GameObject* generator);
    eng::async::Task<> WaitOrderCompletion(const std::string& orderId);
    void CleanUp();

    std::shared_ptr<IElementsChainProvider> _chains;
    std::shared_ptr<IDataManager> _dataManager;
    TutorialStepProgress _passed{nullptr, ""};
    eng::ObjectRef<MergeTablePanelView> _panel;
    eng::ObjectRef<eng::GameObject> _input;
    eng::ObjectRef<eng::GameObject> _generator;
    bool _boardFound = false;
};

} // namespace game
