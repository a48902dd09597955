/*
 * Connects the values of TouchLocker in a chain: a change of the handle count writes the locked
 * flag, and the flag in turn switches the event system's object.
 */
#include "game/gui/input/InputEventSystemLocker.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/gui/input/TouchLocker.h"

namespace game {

bool InputEventSystemLocker::_hasLocker = false;

void InputEventSystemLocker::Awake() {
    if (_hasLocker) {
        eng::Destroy(&gameObject());
        return;
    }
    _hasLocker = true;
    gameObject().GetScene().Manager().DontDestroyOnLoad(gameObject());
    // Only logged: the flag is still kept for other watchers.
    if (eventSystemGameObject == nullptr)
        eng::Log::Error("InputEventSystemLocker on '{0}' has no event system object: locking will not "
                        "switch the UI input off",
                        gameObject().Name());

    // This watch goes first. It delivers the current count at once, so the flag is already right
    // when the second watch reads it.
    _countSubscription = TouchLocker::LockersCount().Subscribe(
        [](const int& count) { TouchLocker::IsLockedWritable().SetValue(count != 0); });
    _lockedSubscription =
        TouchLocker::IsLocked().Subscribe([this](const bool& locked) { OnLockedChanged(locked); });
}

void InputEventSystemLocker::OnDestroy() {
    _countSubscription.Dispose();
    _lockedSubscription.Dispose();
}

void InputEventSystemLocker::OnLockedChanged(bool locked) const {
    // Looked up at each change, since the event system's object may be destroyed before this one.
    eng::GameObject* eventSystem = eventSystemGameObject.Get();
    if (!eventSystem) return;
    eventSystem->SetActive(!locked);
}

void InputEventSystemLocker::ForgetRun() {
    _hasLocker = false;
    TouchLocker::IsLockedWritable().SetValue(false);
}

} // namespace game
