#pragma once
// The fourth merge tutorial. It carries the outfit of the first merge tutorial (hints, generator
// outputs, the dormitory board, its step progress), but its flow only stops the clock, shows the
// view and marks "VN_T_4" passed, published one second later. No link of the chain starts it: its
// start handler starts the template key on the debug trigger "VN_T_4" (the debug console's
// "Tutorials" / "Start VN_T_4").
//
// A failure is one error line; the clock ticks again and the handler stops, unmarked.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/data/IDataManager.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/tutorials/VN_T_4/VN_T_4_UITutorial.h"
#include "game/tutorials/board/MergeHint.h"
#include "game/tutorials/board/TutorialStepProgress.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/presentation/BaseTutorial.h"

namespace game {

class IEcsContext;

class VN_T_4_TutorialHandler final
    : public BaseTutorial<VN_T_4_UITutorial, TutorialEvents::BaseTutorialCompleteEvent> {
public:
    static constexpr const char* TemplateKey = "VN_T_4";
    static constexpr const char* ProgressKey = "--VN_T_4-tutorial-progress--";
    static constexpr double PublishDelaySeconds = 1.0;
    static constexpr const char* SawmillGenerator = "sawmill-generator";

    // ---- template data ------------------------------------------------------------------------
    std::vector<MergeHint> HintTutorialsHostel;
    std::vector<GeneratorWhiteListItem> GeneratorClickItem;
    std::vector<MergeHint> HintTutorialsHostelAfterGeneratorClicked;
    std::string dromBoardKey;

    using InjectMethod = eng::di::DepsWithContainer<ITutorialPassService, IDataManager>;
    void Construct(std::shared_ptr<ITutorialPassService> tutorialPassService,
                   std::shared_ptr<IDataManager> dataManager, eng::di::Container& container);

    [[nodiscard]] const std::vector<int>& Passed() const { return _passed.Steps(); }
    void MarkPassed(int part) { _passed.MarkPassed(part); }

    // Board steps of the tutorial's outfit that its flow does not take.
    // The step is done at once when the progress holds it; otherwise the sawmill's generator is
    // looked up, and nothing more happens.
    eng::async::Task<> WaitGeneratorClickWithNoEnergy(float boundEnergyValue, int resultEnergyValue,
                                                      int currentStep);
    // The energy the step would take from current: floor(current) - resultEnergyValue once the
    // location holds at least boundEnergyValue, else 0.
    [[nodiscard]] float EnergyToTake(float current, float boundEnergyValue, int resultEnergyValue) const;
    // Straight to the analytics adapter, without the log line of the other steps.
    void SendEvent(const TutorialEvents::MainTutorialStepCompleteEvent& e);
    // The generator found by the last WaitGeneratorClickWithNoEnergy that looked.
    [[nodiscard]] eng::GameObject* FoundGenerator() const { return _generator.Get(); }

    // The handler template under TemplateKey, and its view's.
    static void Register();

protected:
    void Start() override;

private:
    eng::async::Task<> Run();
    eng::async::Task<> ShowTutorial();
    void SetClockTicking(bool ticking) const;

    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IAnalyticsAdapter> _analytics;
    std::shared_ptr<IEnergyProvider> _energyProvider;
    eng::async::TaskCompletionSource<> _completeGenerator;
    eng::ObjectRef<eng::GameObject> _generator;
    TutorialStepProgress _passed{nullptr, ProgressKey};
};

} // namespace game
