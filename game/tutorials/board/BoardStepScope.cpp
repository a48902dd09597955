/*
 * Runs a detached loop that stops the board's hint animations at 0.5, 1.0, 1.5 seconds and so on,
 * until its token is cancelled or the board is gone.
 */
#include "game/tutorials/board/BoardStepScope.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "game/board/view/IBoardTutorial.h"

namespace game {
namespace {

eng::async::Task<> SilenceHints(BoardRef board, eng::async::CancellationToken token) {
    while (true) {
        auto wait = eng::async::Delay(BoardHintsSilencer::IntervalSeconds, eng::TimeKind::Scaled, token);
        co_await wait;
        // Asked again after each wait, since the board may have been destroyed during it.
        IBoardTutorial* live = board.Get();
        if (!live) co_return;
        live->StopHintAnimations();
    }
}

} // namespace

BoardHintsSilencer::BoardHintsSilencer(BoardRef board) {
    // Ends cancelled when the silencer goes, which is not logged.
    if (board) eng::async::Forget(SilenceHints(board, _source.Token()));
}

} // namespace game
