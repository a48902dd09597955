#pragma once
// The fourth merge tutorial. It carries the outfit of the first merge tutorial (hints, generator
// outputs, the dormitory board, its step progress), but its flow only stops the clock, shows the
// view and marks "VN_T_4" passed, published one second later. No link of the chain starts it: the
// debug console's "Tutorials" / "Start VN_T_4" asks the tutorial service for its template key.
//
// A failure is one error line; the clock ticks again and the handler stops, unmarked.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/DepsWithContainer.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/data/IDataManager.h"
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
    TutorialStepProgress _passed{nullptr, ProgressKey};
};

} // namespace game
