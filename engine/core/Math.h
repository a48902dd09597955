#pragma once
// Plain value types for positions and rotations in the scene and in saved data.

namespace eng {

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const Vector3&) const = default;
};

struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Quaternion&) const = default;
};

} // namespace eng
