#pragma once
// The element assets, loaded by the label "config_elements" in the background.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/board/model/BoardElement.h"

namespace game {

class IElementsConfigProvider {
public:
    virtual ~IElementsConfigProvider() = default;
    // Waits until the element assets are loaded, then gives the first whose ID() equals the id
    // (null when none does). Asked before the load has finished, it completes when it finishes.
    virtual eng::async::Task<std::shared_ptr<const BoardElementScriptable>>
    GetElementConfig(std::string elementId) = 0;
};

} // namespace game
