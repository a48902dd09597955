#pragma once
// The location's id as a value of its own type, so that the container can hand it to the board
// service as a constructor argument.
#include <string>
#include <utility>

namespace game {

class LocationIdWrapper {
public:
    explicit LocationIdWrapper(std::string value) : _value(std::move(value)) {}
    [[nodiscard]] const std::string& Value() const { return _value; }

private:
    std::string _value;
};

} // namespace game
