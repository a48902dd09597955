/*
 * Builds the parameter map of the tutorial event when it is constructed: with the step alone, or
 * with the step and the tutorial family. The finished map is held as const.
 */
#include "game/tutorials/core/events/TutorialEvents.h"

namespace game::TutorialEvents {

BaseTutorialCompleteEvent::BaseTutorialCompleteEvent(std::string step) : EventBase(EventName) {
    Params = std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{StepParam, std::move(step)}});
}

BaseTutorialCompleteEvent::BaseTutorialCompleteEvent(std::string step, std::string tutorial)
    : EventBase(EventName) {
    Params = std::make_shared<const eng::sdk::ValueMap>(
        eng::sdk::ValueMap{{StepParam, std::move(step)}, {TutorialParam, std::move(tutorial)}});
}

} // namespace game::TutorialEvents
