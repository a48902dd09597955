#pragma once
// For tests that play several runs of the game in one process: the input locker's one-per-run rule
// would otherwise carry over from one run to the next.
#include "game/gui/input/InputEventSystemLocker.h"

namespace game {
struct InputEventSystemLockerTestAccess {
    static void ForgetRun() { InputEventSystemLocker::ForgetRun(); }
};
} // namespace game
