#pragma once
// Joins the game's reactive streams to its async flows: `co_await WaitTrigger(stream, token)` waits
// for the next value of the stream, checked once per frame update, and ends quietly when the
// owner's token is cancelled (the caller cannot tell which happened).
#include "engine/async/ObservableWaits.h"

namespace game::ReactiveTaskExtensions {

using eng::async::WaitTrigger;

} // namespace game::ReactiveTaskExtensions
