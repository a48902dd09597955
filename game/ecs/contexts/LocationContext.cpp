/*
 * Keeps the location flag as the presence of one entity, read through a group fetched once at
 * construction.
 */
#include "game/ecs/contexts/LocationContext.h"

namespace game {

LocationContext::LocationContext()
    : TypedContext(std::string(ContextName)), _locations(&GetGroup(LocationMatcher::Location())) {}

LocationEntity* LocationContext::GetLocationEntity() const { return _locations->GetSingleEntity(); }

bool LocationContext::IsLocation() const { return GetLocationEntity() != nullptr; }

void LocationContext::SetLocation(bool value) {
    LocationEntity* const current = GetLocationEntity();
    // Past this check, a false value means current is not null, so Destroy needs no test.
    if (value == (current != nullptr)) return;
    if (!value) {
        current->Destroy();
        return;
    }
    CreateEntity()->Set<LocationComponent>(true);
}

} // namespace game
