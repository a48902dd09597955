#pragma once
// Shows a newly reached location star: the new-star popup with the star's number, until it has
// hidden. While the game has no new-star popup the notice is set aside for a later start.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/ui/indicators/rewards/BaseProcessHandler.h"

namespace game {

class ShowNewStarHandler final : public BaseProcessHandler {
public:
    using Inject = eng::di::Deps<>;
    explicit ShowNewStarHandler(eng::di::Container* diContainer)
        : _popupsController(diContainer->TryResolve<IPopupsController>()), _diContainer(diContainer) {}

    [[nodiscard]] bool IsProcess(const NotifiedElementQueueItem* element) const override;
    [[nodiscard]] eng::async::Task<ProcessOutcome> Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                           eng::async::CancellationToken ct) override;

private:
    std::shared_ptr<IPopupsController> _popupsController;
    eng::di::Container* _diContainer;
};

} // namespace game
