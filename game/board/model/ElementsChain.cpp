#include "game/board/model/ElementsChain.h"

namespace game {

std::vector<std::string> ElementsChain::ChainElements() const {
    std::vector<std::string> ids;
    ids.reserve(Chain.size());
    // A missing reference keeps its place, so positions stay those of the designer list.
    for (const auto& element : Chain)
        ids.push_back(element ? element->ID() : std::string());
    return ids;
}

int ElementsChain::IndexOf(std::string_view elementId) const {
    const std::string_view prefix = BoardElementScriptable::Prefix;
    for (size_t i = 0; i < Chain.size(); ++i) {
        const auto& element = Chain[i];
        // ID() without building the string: the prefix, then the designer's name.
        if (element && elementId.size() == prefix.size() + element->ElementId.size() &&
            elementId.substr(0, prefix.size()) == prefix &&
            elementId.substr(prefix.size()) == element->ElementId)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<std::shared_ptr<const ElementsChain>> ChainElementsList::GetElements() const {
    std::vector<std::shared_ptr<const ElementsChain>> chains;
    chains.reserve(chainElements.size());
    for (const auto& chain : chainElements)
        chains.push_back(chain.Shared());
    return chains;
}

} // namespace game
