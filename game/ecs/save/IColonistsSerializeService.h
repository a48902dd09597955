#pragma once
// The colonists' part of a location's saved settlement (each colonist with its navigation agent and
// stats); applying creates the saved colonists that do not exist.
#include <string>

namespace game {

class IColonistsSerializeService {
public:
    virtual ~IColonistsSerializeService() = default;
    [[nodiscard]] virtual std::string Serialize() = 0;
    // As ILocationProgressSerializeService::Apply.
    virtual void Apply(const std::string& data) = 0;
};

} // namespace game
