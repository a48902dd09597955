#pragma once
// The buy-permission table: per building key, whether the building may be bought now. The
// buildings' permission components write it once a second; the build popup reads it. A building
// that nothing has written is absent (and counts as not allowed).
#include <string>

#include "engine/rx/ReactiveDictionary.h"

namespace game {

class IAllowToBuyBuildingsHandle {
public:
    virtual ~IAllowToBuyBuildingsHandle() = default;
    [[nodiscard]] virtual const eng::rx::ReactiveDictionary<std::string, bool>&
    AllowedToByBuildings() const = 0;
    // Adds or replaces the key's entry.
    virtual void SetAvailability(const std::string& key, bool value) = 0;
};

} // namespace game
