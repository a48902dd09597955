#pragma once
// What the first tutorials of the game share over the tutorial flow: the meta context they limit
// (the quest list, the daily tasks, the orders), the settlement's clock and the steps they name.
// A failure or a stop before the end is the flow's whole stop (TutorialFlow.h); the handler's own
// part is OnFailureStop.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ecs/context/IEcsContext.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/presentation/TutorialFlow.h"

namespace game {

template <typename TView>
class GuidedTutorial : public TutorialFlow<TView, TutorialEvents::BaseTutorialCompleteEvent> {
    using Base = TutorialFlow<TView, TutorialEvents::BaseTutorialCompleteEvent>;

protected:
    GuidedTutorial() { this->SetStep("first sync"); }

    // The meta context of the tutorial, given back by a stop before the end.
    // orders: the buildings that ask for orders (none: no building does).
    void LimitMeta(const std::shared_ptr<ITutorialContextAffector>& affector, int quests, int daily,
                   const std::optional<std::vector<std::string>>& orders) {
        this->Limits().LimitMeta(affector, quests, daily, orders);
    }
};

} // namespace game
