#pragma once
// 128-bit identifiers written as 36 lowercase hexadecimal characters with hyphens
// ("3f2504e0-4f89-41d3-9a0c-0305e82c3301"), as building, board and colonist keys are made.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Guid {
public:
    Guid() = default;
    // A random (version 4) identifier from the shared generator of identifiers.
    static Guid NewGuid();
    static std::optional<Guid> Parse(std::string_view text);
    // Reseeds the generator that NewGuid draws from (deterministic runs and tests).
    static void SeedGenerator(uint64_t seed);

    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] bool IsEmpty() const { return _bytes == std::array<uint8_t, 16>{}; }
    bool operator==(const Guid&) const = default;
    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> _bytes{};
};

} // namespace eng
