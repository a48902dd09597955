#pragma once
// The persistent scene component that turns the touch lock into the IsLocked flag and switches the
// UI event system's object off while it is set, so that no tap reaches a button.
//
// The first locker created in the run is the only one: it moves its object to the persistent scene
// and watches the lock for its own lifetime; every later one destroys its own object at creation.
// The rule is never lifted, even when the first locker's object is destroyed. Both watches deliver
// the current values at once, so a lock taken before the locker existed takes effect on creation.
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class GameObject;
}

namespace game {

struct InputEventSystemLockerTestAccess;

class InputEventSystemLocker final : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    // The scene object of the engine's UI event system.
    eng::ObjectRef<eng::GameObject> eventSystemGameObject;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend struct InputEventSystemLockerTestAccess;

    void OnLockedChanged(bool locked) const;
    // Forgets the run's locker and clears the flag: for tests that play several runs in one process.
    static void ForgetRun();

    static bool _hasLocker;
    eng::rx::Subscription _countSubscription;
    eng::rx::Subscription _lockedSubscription;
};

} // namespace game
