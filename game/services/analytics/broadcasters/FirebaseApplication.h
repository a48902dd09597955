#pragma once
// The crash-and-analytics SDK's set-up: its dependency check, then the default application object.
// IsInitialized turns true when the check found every dependency available; DependencyCheckFailed
// turns true when it did not (the SDK is then unusable for this process and nothing may call it).
#include <memory>

#include "engine/rx/ReactiveProperty.h"
#include "engine/sdk/ICrashAnalyticsSdk.h"

namespace game {

class IFirebaseListener;

class FirebaseApplication final : public std::enable_shared_from_this<FirebaseApplication> {
public:
    explicit FirebaseApplication(std::shared_ptr<eng::sdk::ICrashAnalyticsSdk> sdk);

    // Starts the dependency check; the listener is optional.
    void Initialize(std::shared_ptr<IFirebaseListener> firebaseListener);

    [[nodiscard]] std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> IsInitialized() const {
        return _isInitialized.ToReadOnly();
    }
    [[nodiscard]] std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> DependencyCheckFailed() const {
        return _checkFailed.ToReadOnly();
    }
    // Null until a successful check.
    [[nodiscard]] const std::shared_ptr<eng::sdk::CrashAnalyticsApp>& App() const { return _firebaseApp; }

    static constexpr const char* DependencyErrorPattern = "Could not resolve all Firebase dependencies: {0}";

private:
    void OnChecked(eng::sdk::DependencyStatus status);

    std::shared_ptr<eng::sdk::ICrashAnalyticsSdk> _sdk;
    std::shared_ptr<IFirebaseListener> _listener;
    eng::rx::ReactiveProperty<bool> _isInitialized{false};
    eng::rx::ReactiveProperty<bool> _checkFailed{false};
    std::shared_ptr<eng::sdk::CrashAnalyticsApp> _firebaseApp;
};

} // namespace game
