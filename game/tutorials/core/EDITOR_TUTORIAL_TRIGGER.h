#pragma once
// A debug aid: starts a tutorial of the chain by its template key, whatever the pass records say.
// Every start handler listens to the one stream OnTrigger for its own key. A tap on the trigger's
// object publishes its key; the debug console's "Tutorials" actions publish the chain's keys.
#include <string>

#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class EDITOR_TUTORIAL_TRIGGER final : public eng::Component, public eng::IPointerClickHandler {
public:
    // One stream for the whole program, made on first use.
    [[nodiscard]] static eng::rx::Subject<std::string>& OnTrigger();

    void Trigger() { Trigger(key); }
    void Trigger(const std::string& k) { OnTrigger().OnNext(k); }
    void OnPointerClick(eng::PointerEventData& data) override;

    std::string key;
};

} // namespace game
