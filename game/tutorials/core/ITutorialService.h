#pragma once
// Starts tutorials by template key and knows which ones run.
#include <any>
#include <string>

#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/Subject.h"
#include "game/tutorials/core/ITutorialHandler.h"

namespace eng::di {
class Container;
}

namespace game {

class ITutorialService {
public:
    virtual ~ITutorialService() = default;
    // Trigger names: "ApplicationLoaded" whenever the default bus carries "OnApplicationLoaded".
    [[nodiscard]] virtual eng::rx::Subject<std::string>& OnTrigger() = 0;
    // The handlers started and not finished (nor destroyed) yet: the live set, not a copy.
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<ITutorialHandler*>& ActiveTutorials() const = 0;
    // Instantiates the handler template of the key through the container (null: the container of
    // the tutorial core's context), which injects it; hands data to a configurable handler. Null
    // when the key has no usable template. Nothing stops a second start of the same key.
    virtual ITutorialHandler* StartTutorial(const std::string& key, eng::di::Container* container,
                                            std::any data) = 0;
};

} // namespace game
