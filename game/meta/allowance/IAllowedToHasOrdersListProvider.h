#pragma once
// The buildings that get no orders (not open, fully upgraded, or already allowed their next
// upgrade), by key; a chain of hostels on one board is listed under its first building's key.
#include <string>

#include "engine/rx/ReactiveCollection.h"

namespace game {

class IAllowedToHasOrdersListProvider {
public:
    virtual ~IAllowedToHasOrdersListProvider() = default;
    // No duplicates; watchers see each addition and removal.
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>& BuildingKeys() const = 0;
};

} // namespace game
