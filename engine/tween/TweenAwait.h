#pragma once
// Awaiting a tween from a flow:
//
//   co_await eng::tween::AwaitCompletion(fade, DestroyToken());
//
// The task completes when the tween ends, and always quietly (never with OperationCanceled): the
// game treats "the fade is over" the same whether it played out or was cut short, and reads
// tween->IsComplete() where the difference matters.
//   - the tween completes (plays out, or is killed with complete): the task completes after
//     OnComplete and OnKill have run;
//   - the tween is killed without completing (by its owner, by Kill(target), with its manager): the
//     task completes;
//   - the token is cancelled: the tween is killed where it stands, without completing, and the task
//     completes inside the Cancel call.
// Awaiting a tween that has already ended does not suspend. The flow resumes inside the call that
// ended the tween (usually the TweenManager's pump at Update), like any completion source.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

[[nodiscard]] async::Task<>
AwaitCompletion(std::shared_ptr<Tween> tween,
                async::CancellationToken token = async::CancellationToken::None());

} // namespace eng::tween
