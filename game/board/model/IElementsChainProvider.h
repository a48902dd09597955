#pragma once
// The merge chains loaded by the label "chains", in load order.
#include <memory>
#include <string_view>

#include "game/board/model/ElementsChain.h"

namespace game {

class IElementsChainProvider {
public:
    virtual ~IElementsChainProvider() = default;
    // The first loaded chain that holds the element id, null when none does.
    [[nodiscard]] virtual std::shared_ptr<const ElementsChain>
    FindChain(std::string_view elementId) const = 0;
};

} // namespace game
