#include "game/tutorials/presentation/HandView.h"

#include "engine/async/FrameWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/presentation/TutorialHelpers.h"

namespace game {

void HandView::OnEnable() { eng::async::Forget(LiftNextFrame(cts.Token())); }

void HandView::OnDisable() {
    cts.Cancel();
    cts.Dispose();
    if (_handler) std::exchange(_handler, nullptr)->Dispose();
    cts = eng::async::CancellationTokenSource();
}

eng::async::Task<> HandView::LiftNextFrame(eng::async::CancellationToken token) {
    co_await eng::async::NextFrame();
    // A disable (or the hand's end) in the meantime cancelled the token: this is gone or unlifted.
    if (token.IsCancellationRequested()) co_return;
    if (auto* rect = GetComponent<eng::RectTransform>())
        _handler =
            RectTransformCanvasAdder::MoveToCanvas(*rect, SortingLayer, TutorialHelpers::HandOverlayOrder);
}

} // namespace game
