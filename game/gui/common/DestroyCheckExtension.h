#pragma once
// The "present" test of the GUI controllers: an item is gone when it is null or when the engine
// object behind it has been destroyed.
#include "engine/scene/Component.h"

namespace game::DestroyCheckExtension {

template <typename T> [[nodiscard]] bool IsDestroyedOrNull(const T* o) {
    if (!o) return true;
    const auto* component = dynamic_cast<const eng::Component*>(o);
    return component && !*component->AliveFlag();
}

} // namespace game::DestroyCheckExtension
