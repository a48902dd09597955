#pragma once
// A member of a visual state: a visual controller or a tween component. The controller that plays
// a state calls, in this order, ApplyState (choose what the named state means and capture start
// values), AffectImmediately, PrepareEmulate (reset the member's clock) and then Emulate every step
// until it answers true (finished).
#include <string>

namespace game {

class IUIShowable {
public:
    virtual ~IUIShowable() = default;
    virtual void ApplyState(const std::string& state) = 0;
    virtual void PrepareEmulate(float fromTime) = 0;
    // Immediate mode counts every duration as elapsed (delays are still waited for).
    virtual void AffectImmediately(bool isImmediately) = 0;
    [[nodiscard]] virtual bool Emulate(float time) = 0;
};

} // namespace game
