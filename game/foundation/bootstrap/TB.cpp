/*
 * Drives the game from first launch to the running location. Start launches Run, which passes the
 * gates in order: startup error, player hash, context, privacy policy. Run then subscribes to the
 * location key, and each key reaches OnLocationKey, which starts LoadLocations unless a load is
 * already running. LoadLocations repeats LoadLocation until the loaded key matches the current
 * one. The overlay, the last scene pointer and the loading flag are the state these steps share.
 */
#include "game/foundation/bootstrap/TB.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

void TB::Construct(std::shared_ptr<IApplicationEventsService> applicationEventsService,
                   std::shared_ptr<IActualLocationProvider> actualLocationProvider,
                   std::shared_ptr<const LocationSceneSettings> locationSceneSettings) {
    _applicationEventsService = std::move(applicationEventsService);
    _actualLocationProvider = std::move(actualLocationProvider);
    _locationSceneSettings = std::move(locationSceneSettings);
}

void TB::SetUserHash(int hash) {
    storage->SetInt(HashKey, hash);
    storage->Save();
}

void TB::SetPrivacyPolicyAccepted(bool accepted) {
    storage->SetInt(PrivacyKey, accepted ? 1 : 0);
    storage->Save();
}

void TB::Awake() {
    if (_popupObject) _popupObject->SetActive(false);
    if (overlayCanvas) {
        overlayCanvas->SetAlpha(1);
        overlayCanvas->SetBlocksRaycasts(true);
    }
    if (overlayErrorText) overlayErrorText->gameObject().SetActive(false);
}

void TB::Start() { eng::async::Forget(Run(gameObject().DestroyToken())); }

eng::async::Task<> TB::Run(eng::async::CancellationToken token) {
    // Leaves before the storage, the random service or the context is touched, so none of them is
    // needed to show the error.
    if (!startupError.empty()) {
        ShowOverlayError(startupError);
        co_return;
    }
    // The test is for the key's presence, not its value: 0 lies between HashMin (-8567) and
    // HashMaxExclusive (77428), so a stored 0 is a valid hash although UserHash also returns 0
    // when nothing is stored.
    if (!HasUserHash()) SetUserHash(random->Random(HashMin, HashMaxExclusive));
    context->Run();

    if (!PrivacyPolicyAccepted() && _popup) {
        _popupObject->SetActive(true);
        // This hiding is awaited before the subscription below is made, so it is not the one
        // counted as the player's acceptance.
        auto hide = _popup->Hide(true);
        co_await hide;
        eng::async::Forget(_popup->Show(false));
        // The first hiding, however the popup does it, is the acceptance.
        _hiddenSubscription =
            _popup->OnPopupHidden().First().Subscribe([this](IPopup*) { SetPrivacyPolicyAccepted(true); });
    }
    // Waits on the stored flag and not on the popup, so a launch with the policy already accepted
    // passes through the same lines without showing it.
    auto accepted = eng::async::WaitUntil([this] { return PrivacyPolicyAccepted(); }, token);
    co_await accepted;
    auto oneMore = eng::async::NextFrame(token);
    co_await oneMore;

    if (_popupObject) eng::Destroy(_popupObject);
    _popupObject = nullptr;
    _popup = nullptr;
    _applicationEventsService->StartService();

    // Subscribing delivers the current key at once, so this statement also starts the first
    // location load.
    _actualLocationProvider->ActualLocationKey()
        .Subscribe([this](const std::string& key) { OnLocationKey(key); })
        .AddTo(_disposables);
}

void TB::OnLocationKey(const std::string& key) {
    const LocationSceneSettings::Data* data = _locationSceneSettings->GetDataByKey(key);
    if (!data) {
        // The location key falls back to the default one when it names no scene; when that one
        // names none either the game cannot go on, and says so instead of hanging.
        eng::Log::Error("No location scene for the location key '{0}'", key);
        ShowOverlayError("The location '" + key + "' cannot be loaded.");
        return;
    }
    // One load at a time: the running load takes up the actual key when it ends, so the last
    // key asked for wins and a key equal to the loading one is not loaded twice.
    if (_loading) return;
    eng::async::Forget(LoadLocations(*data, gameObject().DestroyToken()));
}

// Example: "location-1" is loading when the key changes to "location-2" and then "location-3".
// OnLocationKey returns early both times; when the load ends, the loop reads "location-3" and
// loads only that. Had the key returned to "location-1", the loop would simply end.
eng::async::Task<> TB::LoadLocations(LocationSceneSettings::Data data, eng::async::CancellationToken token) {
    _loading = true;
    for (;;) {
        std::string failure;
        try {
            auto load = LoadLocation(data, token);
            co_await load;
        } catch (const eng::async::OperationCanceled&) {
            throw;
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // A failure does not leave the loop by itself. The key is compared as after a success, so
        // a failed location is not retried while its key stays current, but a newer key is still
        // loaded.
        if (!failure.empty())
            eng::Log::Error("Loading the location '{0}' failed: {1}", data.locationKey, failure);
        const std::string& actual = _actualLocationProvider->ActualLocationKey().Value();
        const LocationSceneSettings::Data* next = _locationSceneSettings->GetDataByKey(actual);
        if (actual == data.locationKey || !next) break;
        data = *next;
    }
    _loading = false;
}

bool TB::HasContext(eng::Scene& scene) {
    for (eng::GameObject* root : scene.RootObjects())
        if (root->GetComponent<eng::di::SceneContext>()) return true;
    return false;
}

void TB::ShowOverlayError(const std::string& text) {
    if (!overlayCanvas) return;
    overlayCanvas->gameObject().SetActive(true);
    // A fade still running would keep lowering the alpha and uncover the screen again, so it is
    // killed before the alpha is set.
    eng::tween::TweenManager::Current().Kill(overlayCanvas, false);
    overlayCanvas->SetAlpha(1);
    if (overlayErrorText) {
        overlayErrorText->SetText(text);
        overlayErrorText->gameObject().SetActive(true);
    }
}

eng::async::Task<> TB::LoadLocation(LocationSceneSettings::Data data, eng::async::CancellationToken token) {
    auto& scenes = eng::SceneManager::Current();
    if (overlayCanvas) {
        overlayCanvas->gameObject().SetActive(true);
        eng::tween::TweenManager::Current().Kill(overlayCanvas, false);
        overlayCanvas->SetAlpha(1);
    }

    // The context's object is destroyed first, and the scene is unloaded only FramesBeforeUnload
    // (5) frames later, so the context does not go in the same step as the rest of its scene.
    if (_lastLocationScene) {
        for (eng::GameObject* root : _lastLocationScene->RootObjects()) {
            if (root->GetComponent<eng::di::SceneContext>()) {
                eng::Destroy(root);
                break;
            }
        }
        auto beforeUnload = eng::async::Frames(FramesBeforeUnload, token);
        co_await beforeUnload;
        auto unload = scenes.UnloadSceneAsync(_lastLocationScene);
        co_await unload;
        // Cleared before the next load begins: if that load throws, a later call must not walk the
        // roots of a scene that is already unloaded.
        _lastLocationScene = nullptr;
    }

    auto load = scenes.LoadSceneAsync(data.sceneName);
    co_await load;
    eng::Scene* scene = scenes.GetSceneByName(data.sceneName);
    auto afterLoad = eng::async::Frames(FramesAfterLoad, token);
    co_await afterLoad;
    // A scene can be present and still unusable, so a context on one of its root objects is
    // required too. HasContext does not look at children.
    if (!scene || !HasContext(*scene)) {
        _lastLocationScene = scene; // unloaded by the next load
        eng::Log::Error("The location scene '{0}' did not load", data.sceneName);
        ShowOverlayError("The location '" + data.locationKey + "' cannot be loaded.");
        co_return;
    }
    _lastLocationScene = scene;
    scenes.SetActiveScene(scene);

    if (overlayCanvas) {
        eng::CanvasGroup* overlay = overlayCanvas;
        auto fade = eng::tween::To([overlay](float a) { overlay->SetAlpha(a); }, 1.0f, 0.0f, FadeSeconds);
        // The target ties the fade to the overlay, which is how the Kill calls made with the
        // overlay find it.
        fade->SetEase(eng::tween::Ease::Linear).SetTarget(overlay);
        auto faded = eng::tween::AwaitCompletion(fade, token);
        co_await faded;
        // A fade cut short by the bootstrap's own end (the game closing) resumes here while the
        // component goes: it touches nothing then.
        if (token.IsCancellationRequested()) co_return;
        // Switched off after the fade; the next load or error switches the object on again before
        // using it.
        overlayCanvas->gameObject().SetActive(false);
    }
}

} // namespace game
