/*
 * Records which pointers are down and the frame number of the latest press and release, then
 * answers queries by comparing those numbers with the current frame. Nothing has to be reset
 * between frames.
 */
#include "engine/ui/PointerInput.h"

#include <cstdint>
#include <set>

#include "engine/core/App.h"
#include "engine/core/AppStates.h"

namespace eng {
namespace {

constexpr int64_t Never = -1;

struct PointerButtons {
    std::set<int> down;
    int64_t pressedFrame = Never;
    int64_t releasedFrame = Never;
};

PointerButtons& Buttons() { return AppState<PointerButtons>(); }

int64_t CurrentFrame() { return App::HasCurrent() ? App::Current().Time().frameCount : 0; }

} // namespace

void PointerInput::Press(int pointerId) {
    PointerButtons& buttons = Buttons();
    buttons.down.insert(pointerId);
    // Set even if the pointer was already down, so a repeated press counts as a new one.
    buttons.pressedFrame = CurrentFrame();
}

void PointerInput::Release(int pointerId) {
    PointerButtons& buttons = Buttons();
    // A release without its press (a press that began outside the game) is no release.
    if (buttons.down.erase(pointerId) == 0) return;
    buttons.releasedFrame = CurrentFrame();
}

bool PointerInput::PressedThisFrame() {
    // Without an App CurrentFrame gives 0, which could match a stored 0, hence the extra check.
    return App::HasCurrent() && Buttons().pressedFrame == CurrentFrame();
}

bool PointerInput::ReleasedThisFrame() {
    return App::HasCurrent() && Buttons().releasedFrame == CurrentFrame();
}

bool PointerInput::IsHeld() { return !Buttons().down.empty(); }

} // namespace eng
