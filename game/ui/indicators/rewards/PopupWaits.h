#pragma once
// Shows a popup and waits, checking once per frame, until it starts hiding or has hidden. A showing
// that fails or is cancelled before that ends the wait with its failure instead of leaving the
// caller waiting for ever; a cancelled token ends it with OperationCanceled.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/contracts/IPopup.h"

namespace game {

enum class PopupEvent { StartHiding, Hidden };

[[nodiscard]] eng::async::Task<> ShowPopupUntil(IPopup* popup, bool isImmediately, PopupEvent until,
                                                eng::async::CancellationToken ct);

} // namespace game
