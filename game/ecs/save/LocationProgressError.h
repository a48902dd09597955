#pragma once
// A saved location text, or a component record inside it, that cannot be read: not valid JSON, or
// JSON of the wrong shape. The message says what and where.
#include <stdexcept>

namespace game {

class LocationProgressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace game
