/*
 * Finds a component's saved key through the type registry and fills the exclusion lists of
 * blockers and hiders.
 */
#include "game/board/model/ElementComponents.h"

#include "game/board/model/MergeComponentTypes.h"

namespace game {

std::string MergeElementComponent::_l_() const {
    const std::string* key = MergeComponentTypes::Registry().KeyOf(*this);
    return key ? *key : std::string();
}

// ExcludeComponents returns a reference to this object's own list, so it is valid only while the
// component lives.
BlockerElementComponent::BlockerElementComponent()
    : _exclude{MergeComponentClass::Of<IsClickableComponent>(),
               MergeComponentClass::Of<IsDraggableComponent>()} {}

HiderElementComponent::HiderElementComponent()
    : _exclude{MergeComponentClass::Of<IsClickableComponent>(),
               MergeComponentClass::Of<IsDraggableComponent>()} {}

} // namespace game
