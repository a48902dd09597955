#pragma once
// A popup request under an input lock: the lock (owned by handler) is taken before the request
// and released whatever its outcome.
#include "engine/async/Task.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/popups/IPopupsController.h"

namespace game::GuiManagementExtension {

template <typename T>
eng::async::Task<T*> GetLocked(IPopupsController* popupsController, const void* handler, PopupType screenType,
                               eng::di::Container* diContainer, bool ignoreQueue,
                               eng::async::CancellationToken ct = {}) {
    const ScopedInputLock lock(handler);
    auto get = popupsController->Get<T>(screenType, diContainer, ignoreQueue, ct);
    T* popup = co_await get;
    co_return popup;
}

} // namespace game::GuiManagementExtension
