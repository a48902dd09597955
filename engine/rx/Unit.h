#pragma once
// The value of a pure trigger stream.
namespace eng::rx {

struct Unit {
    [[nodiscard]] bool operator==(const Unit&) const = default;
};

} // namespace eng::rx
