#pragma once
// One part of a location's saved settlement: writes its entities as a text, and puts a saved text
// back on them.
#include <string>

namespace game {

class ILocationProgressSerializeService {
public:
    virtual ~ILocationProgressSerializeService() = default;
    [[nodiscard]] virtual std::string Serialize() = 0;
    // A blank or null text is nothing saved and changes nothing. A text that cannot be read throws
    // LocationProgressError before anything is changed.
    virtual void Apply(const std::string& data) = 0;
};

} // namespace game
