#pragma once
// The start handler of the fourth merge tutorial: it listens only to the debug trigger, and the key
// "VN_T_4" on it starts the tutorial's template once (a start drops the subscription). The chain
// makes none; VN_T_4_ConsoleStarter makes the location's one and puts its key on the trigger from
// the debug console.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/StartTutorialHandler.h"

namespace eng::di {
class Container;
}

namespace game {

class VN_T_4_StartTutorialHandler final : public StartTutorialHandler {
public:
    using Inject = eng::di::Deps<ITutorialService, ITutorialPassService, IAnalyticsAdapter,
                                 ILocationSaveHandler, IAvailableFeaturesService>;
    // container: where the tutorial is made (the location scene's container).
    VN_T_4_StartTutorialHandler(std::shared_ptr<ITutorialService> tutorialService,
                                std::shared_ptr<ITutorialPassService> tutorialPassService,
                                std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                                std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                std::shared_ptr<IAvailableFeaturesService> availableFeaturesService,
                                eng::di::Container* container);

    void StartListen() override;
    void StopListen() override;
    void StartTutorial();

private:
    std::shared_ptr<ITutorialService> _tutorialService;
    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<IAvailableFeaturesService> _availableFeaturesService;
    eng::di::Container* _container;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
