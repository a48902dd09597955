#pragma once
// The start handler of a daily-task processing tutorial: a link of the common form whose template
// key (its trigger, also the key it hears on the debug trigger) is set after it is made, and whose
// tutorial gets the link's own id (CurrentTutorial) as its datum, the id it is marked passed under.
//
// DailyTaskProcessingStarter: the location's one such link, beside the chain. Its id follows
// itself, so the chain's condition never holds: only the debug console's "Tutorials" /
// "Start d_daily_task_processing" starts it, once per scene. A chain with offTutorial set means no
// tutorials at all: nothing is created then.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"
#include "game/tutorials/core/chain/ChainTutorialStartHandler.h"

namespace game {

class t_daily_task_processing_StartTutorialHandler final : public ChainTutorialStartHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ILocationSaveHandler, ITutorialPassService>;
    t_daily_task_processing_StartTutorialHandler(std::shared_ptr<ITutorialService> tutorialService,
                                                 std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                                 std::shared_ptr<ITutorialPassService> tutorialPassService,
                                                 eng::di::Container* container);

    t_daily_task_processing_StartTutorialHandler& SetTrigger(std::string trigger);

protected:
    [[nodiscard]] std::any Datum() const override { return CurrentTutorial(); }
};

class DailyTaskProcessingStarter final : public eng::Component {
public:
    static constexpr const char* TutorialId = "DailyTaskProcessingTutorial";

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container);

    [[nodiscard]] t_daily_task_processing_StartTutorialHandler* Handler() const { return _handler.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<t_daily_task_processing_StartTutorialHandler> _handler;
    eng::Connection _registration;
};

} // namespace game
