#include "game/scenes/Scenes.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Context.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/installers/ApplicationConfigsInstaller.h"
#include "game/foundation/installers/ConfigsInstaller.h"
#include "game/foundation/installers/LocationDataInstaller.h"
#include "game/foundation/installers/PopupsListenerInstaller.h"
#include "game/foundation/random/IRandomService.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/gui/input/InputEventSystemLocker.h"
#include "game/gui/setup/SetupComponents.h"
#include "game/scenes/Game.h"
#include "game/scenes/StartupContent.h"
#include "game/scenes/UiBuilder.h"
#include "game/services/analytics/application/InitialAnalyticsMonoInstaller.h"
#include "game/tutorials/core/TutorialCoreInstaller.h"
#include "game/tutorials/core/TutorialsProvider.h"
#include "game/ui/popups/privacy/PolicyLinks.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"

namespace game {
namespace {

const eng::Color OverlayColour{0.08f, 0.11f, 0.16f, 1};

// The privacy popup's template as a root of the bootstrap scene; null when its layout is faulty
// (the error line names the file).
PrivacyPopupController* BuildPrivacyPopup(eng::assets::AssetDatabase& assets, eng::Scene& scene) {
    eng::GameObject& holder = scene.CreateRoot("PrivacyPopupHolder");
    eng::GameObject* object = assets.Instantiate(PrivacyPopupTemplate::Address, &holder);
    if (object) object->SetParent(nullptr, false);
    eng::Destroy(&holder);
    auto* popup = object ? object->GetComponent<PrivacyPopupController>() : nullptr;
    // The pages of the policy's links.
    if (popup)
        if (const auto links = ConfigLoader::Load<PolicyLinks>(assets, PolicyLinks::Address))
            for (const PolicyLink& link : links->links)
                popup->urls.push_back({link.LinkId, link.URL});
    return popup;
}

} // namespace

void BuildBootstrapScene(Game& game, eng::Scene& scene) {
    auto& assets = *game.Environment().assets;

    eng::GameObject& contextObject = scene.CreateRoot("BootstrapContext");
    auto& context = contextObject.AddComponent<eng::di::SceneContext>();
    context.SetAutoRun(false);
    context.AddInstaller(contextObject.AddComponent<ApplicationConfigsInstaller>());
    auto& locationData = contextObject.AddComponent<LocationDataInstaller>();
    locationData.sceneSettings =
        ConfigLoader::Load<LocationSceneSettings>(assets, LocationSceneSettings::Address);
    context.AddInstaller(locationData);
    context.AddInstaller(contextObject.AddComponent<PopupsListenerInstaller>());
    auto configs = std::make_shared<ConfigsInstaller>();
    configs->rewardIconsProvider =
        ConfigLoader::Load<RewardIconsProvider>(assets, StartupContent::RewardIconsAddress);
    context.AddInstaller(configs);
    context.AddInstaller(contextObject.AddComponent<InitialAnalyticsMonoInstaller>());
    // The pass records and the tutorial service outlive every location scene.
    auto& tutorials = contextObject.AddComponent<TutorialCoreInstaller>();
    tutorials.tutorialsProvider = ConfigLoader::Load<TutorialsProvider>(assets, TutorialsProvider::Address);
    context.AddInstaller(tutorials);

    // The one event system of the run, kept with the input locker that switches it off while the
    // input is locked; both outlive the bootstrap scene's loads.
    eng::GameObject& lockerObject = scene.CreateRoot("InputLocker");
    eng::GameObject& eventSystem = lockerObject.CreateChild("EventSystem");
    eventSystem.AddComponent<eng::EventSystem>();
    lockerObject.AddComponent<InputEventSystemLocker>().eventSystemGameObject = &eventSystem;

    eng::GameObject& overlayRoot = UiBuilder::CanvasRoot(scene, "Overlay", 1000);
    auto& overlay = overlayRoot.AddComponent<eng::CanvasGroup>();
    UiBuilder::AddImage(overlayRoot, OverlayColour);
    eng::GameObject& error = UiBuilder::Rect(overlayRoot, "Error", {0.1f, 0.45f}, {0.9f, 0.55f});
    eng::Text& errorText = UiBuilder::AddText(error, "", 36, {1, 0.45f, 0.4f, 1});

    // A game that cannot start shows only its error: no popup, whose layout may be what is broken.
    PrivacyPopupController* popup = game.StartupError().empty() ? BuildPrivacyPopup(assets, scene) : nullptr;

    // The device's set-up: frame pacing and screen (both leave at once) and the render resolution.
    eng::GameObject& setup = scene.CreateRoot("DeviceSetup");
    setup.CreateChild("FrameRate").AddComponent<FrameRateInstaller>();
    setup.CreateChild("Orientation").AddComponent<ScreenOrientationInstaller>();
    setup.AddComponent<ScreenResolutionHack>();

    eng::GameObject& tbObject = scene.CreateRoot("TB");
    auto& tb = tbObject.AddComponent<TB>();
    tb.context = &context;
    tb._popup = popup;
    tb._popupObject = popup ? &popup->gameObject() : nullptr;
    tb.overlayCanvas = &overlay;
    tb.overlayErrorText = &errorText;
    tb.storage = game.Environment().storage;
    tb.random = game.Project().GetContainer()->Resolve<IRandomService>();
    tb.startupError = game.StartupError();
}

} // namespace game
