#pragma once
// Frame time for the simulation systems.

namespace game {

class IDeltaTimeProvider {
public:
    virtual ~IDeltaTimeProvider() = default;
    // The last frame's duration in seconds, scaled: 0 while the game is paused.
    [[nodiscard]] virtual float DeltaTime() const = 0;
};

class IDeterminatedDeltaTimeProvider {
public:
    virtual ~IDeterminatedDeltaTimeProvider() = default;
    // The engine's fixed simulation step in seconds.
    [[nodiscard]] virtual float DeltaTime() const = 0;
};

} // namespace game
