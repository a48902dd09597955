/*
 * Holds the shared key stream in a function-local static, so it exists before any subscriber or
 * publisher reaches it.
 */
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"

namespace game {

eng::rx::Subject<std::string>& EDITOR_TUTORIAL_TRIGGER::OnTrigger() {
    static eng::rx::Subject<std::string> subject;
    return subject;
}

void EDITOR_TUTORIAL_TRIGGER::OnPointerClick(eng::PointerEventData&) { Trigger(); }

} // namespace game
