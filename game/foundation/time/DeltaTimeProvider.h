#pragma once
// Both frame times of the engine's running App (0 when there is none). The two interfaces name
// their reading alike, so each comes from a base of its own; hold the provider by either interface.
#include "game/foundation/contracts/IDeltaTimeProvider.h"

namespace game {

namespace detail {
class FrameDeltaTimeProvider : public IDeltaTimeProvider {
public:
    [[nodiscard]] float DeltaTime() const final;
};
class FixedDeltaTimeProvider : public IDeterminatedDeltaTimeProvider {
public:
    [[nodiscard]] float DeltaTime() const final;
};
} // namespace detail

class DeltaTimeProvider final : public detail::FrameDeltaTimeProvider,
                                public detail::FixedDeltaTimeProvider {};

} // namespace game
