#pragma once
// The bootstrap component of the first scene. It gives the device a player hash, runs the
// bootstrap scene's context by hand, holds the game back until the privacy policy is accepted,
// starts the application analytics and then swaps location scenes behind a screen-covering
// overlay, following the actual location key.
#include <memory>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/foundation/bootstrap/IActualLocationProvider.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/IApplicationEventsService.h"
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/random/IRandomService.h"

namespace eng {
class CanvasGroup;
class Scene;
class Text;
namespace di {
class SceneContext;
}
} // namespace eng

namespace game {

class TB final : public eng::Component {
public:
    static constexpr const char* HashKey = "__player_internal_hash__";
    static constexpr const char* PrivacyKey = "__pp_accept__";
    static constexpr int HashMin = -8567;
    static constexpr int HashMaxExclusive = 77428;
    static constexpr int FramesBeforeUnload = 5;
    static constexpr int FramesAfterLoad = 20;
    static constexpr float FadeSeconds = 1.0f;

    using InjectMethod =
        eng::di::Deps<IApplicationEventsService, IActualLocationProvider, const LocationSceneSettings>;
    void Construct(std::shared_ptr<IApplicationEventsService> applicationEventsService,
                   std::shared_ptr<IActualLocationProvider> actualLocationProvider,
                   std::shared_ptr<const LocationSceneSettings> locationSceneSettings);

    // Scene data, set by the bootstrap scene's builder.
    eng::di::SceneContext* context = nullptr;
    IPopup* _popup = nullptr;
    eng::GameObject* _popupObject = nullptr;
    eng::CanvasGroup* overlayCanvas = nullptr;
    // Shown on the overlay when a location key names no scene (the game cannot go on).
    eng::Text* overlayErrorText = nullptr;
    // Set when the game's data cannot be used: the overlay shows it and nothing else runs.
    std::string startupError;
    // The device's key-value storage (the platform's own, not a service of the context).
    std::shared_ptr<eng::KeyValueStorage> storage;
    // The run's random service (the project context's): it draws the player's hash before the
    // bootstrap context runs.
    std::shared_ptr<IRandomService> random;

    [[nodiscard]] bool HasUserHash() const { return storage->HasKey(HashKey); }
    [[nodiscard]] int UserHash() const { return storage->GetInt(HashKey, 0); }
    void SetUserHash(int hash);
    [[nodiscard]] bool PrivacyPolicyAccepted() const { return storage->GetInt(PrivacyKey, 0) != 0; }
    void SetPrivacyPolicyAccepted(bool accepted);

    // The location scene loaded last, null until the first load has finished.
    [[nodiscard]] eng::Scene* LastLocationScene() const { return _lastLocationScene; }

protected:
    void Awake() override;
    void Start() override;

private:
    eng::async::Task<> Run(eng::async::CancellationToken token);
    // Loads one location after the other: a key that changes during a load is loaded after it.
    eng::async::Task<> LoadLocations(LocationSceneSettings::Data data, eng::async::CancellationToken token);
    eng::async::Task<> LoadLocation(LocationSceneSettings::Data data, eng::async::CancellationToken token);
    void OnLocationKey(const std::string& key);
    void ShowOverlayError(const std::string& text);
    // A location scene that was built without its context (its configuration did not load).
    [[nodiscard]] static bool HasContext(eng::Scene& scene);

    std::shared_ptr<IApplicationEventsService> _applicationEventsService;
    std::shared_ptr<IActualLocationProvider> _actualLocationProvider;
    std::shared_ptr<const LocationSceneSettings> _locationSceneSettings;
    eng::Scene* _lastLocationScene = nullptr;
    // Set while a location load runs; keys that arrive meanwhile wait for its end.
    bool _loading = false;
    eng::rx::Subscription _hiddenSubscription;
    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
