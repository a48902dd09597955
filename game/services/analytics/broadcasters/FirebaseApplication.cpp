/*
 * Runs the SDK's dependency check and turns its answer into one of two flags, IsInitialized or
 * DependencyCheckFailed, calling the optional listener once before and once after the flag
 * changes.
 */
#include "game/services/analytics/broadcasters/FirebaseApplication.h"

#include "engine/core/Log.h"
#include "game/services/analytics/broadcasters/IFirebaseListener.h"

namespace game {

FirebaseApplication::FirebaseApplication(std::shared_ptr<eng::sdk::ICrashAnalyticsSdk> sdk)
    : _sdk(std::move(sdk)) {}

// The object must be owned by a shared_ptr, or the weak pointer below is empty and the answer is
// ignored.
void FirebaseApplication::Initialize(std::shared_ptr<IFirebaseListener> firebaseListener) {
    _listener = std::move(firebaseListener);
    // The answer comes on the main thread, possibly after this object is gone.
    _sdk->CheckAndFixDependencies([weak = weak_from_this()](eng::sdk::DependencyStatus status) {
        if (const auto self = weak.lock()) self->OnChecked(status);
    });
}

void FirebaseApplication::OnChecked(eng::sdk::DependencyStatus status) {
    if (_listener) _listener->OnSynced(status);
    if (status != eng::sdk::DependencyStatus::Available) {
        eng::Log::Error(DependencyErrorPattern, eng::sdk::ToString(status));
        _checkFailed.SetValue(true);
    } else {
        // Stored before the flag turns true, so a subscriber of IsInitialized finds App() already
        // assigned.
        _firebaseApp = _sdk->DefaultInstance();
        _sdk->SetLogLevel(eng::sdk::SdkLogLevel::Verbose);
        _isInitialized.SetValue(true);
    }
    if (_listener) _listener->OnInitialized(_firebaseApp);
}

} // namespace game
