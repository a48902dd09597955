/*
 * Passes a component's requests on to its object and the lifecycle, keeping only the enabled flag
 * here.
 */
#include "engine/scene/Component.h"

#include "engine/async/CancellationToken.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is stored first because Activate reads it; on an unattached or destroyed component
    // the flag still changes, but no callback runs.
    if (_gameObject && *_alive) detail::LifecycleOf(*_gameObject).SetEnabled(*this, enabled);
}

void Component::PauseUpdates(bool paused) {
    if (_gameObject && *_alive) detail::LifecycleOf(*_gameObject).PauseUpdates(*this, paused);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->ActiveInHierarchy();
}

async::CancellationToken Component::DestroyToken() const { return _gameObject->DestroyToken(); }

rx::CompositeDisposable& Component::Disposables() const { return _gameObject->Disposables(); }

} // namespace eng
