/*
 * Assembles the GUI manager's object tree in code: two cameras, a popups branch with its pool, and
 * a screens branch, all under one root. The pool config supplies the popup entries and the sorting
 * layer name that both controllers share. Parts are created first and then wired by pointer, from
 * pool to provider to popups controller to manager. The caller receives only an installer that
 * refers to the UI camera and the manager.
 */
#include "game/scenes/GuiComposition.h"

#include "engine/json/Serializer.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/gui/manager/GuiManagerInstaller.h"
#include "game/gui/popups/PopupsPool.h"
#include "game/gui/popups/PopupsPoolConfig.h"

namespace game {
namespace {

// Over every scene camera: the interface draws last, and only the interface.
constexpr float UiCameraDepth = 100;

// Appends one pool setting per config entry, in config order and without merging entries of the
// same type. Each popup is given by its template address, wrapped in a reference, and an empty
// list adds nothing.
void FillPool(PopupsPool& pool, const PopupsPoolConfig& config) {
    for (const PopupsPoolConfig::Entry& entry : config.popups) {
        PopupsPool::Data data;
        data.key = entry.type;
        data.settings.source.source = SourceType::Addressables;
        data.settings.source.assetReference.Reference = TemplateReference(entry.templateAddress);
        data.settings.fillOnInit = entry.fillOnInit;
        data.settings.minCount = entry.minCount;
        data.settings.maxCount = entry.maxCount;
        data.settings.deltaAdd = entry.deltaAdd;
        pool.settings.push_back(std::move(data));
    }
}

} // namespace

std::shared_ptr<GuiManagerInstaller> BuildGuiManager(eng::Scene& scene, eng::assets::AssetDatabase& assets) {
    const auto loaded = ConfigLoader::Load<PopupsPoolConfig>(assets, PopupsPoolConfig::Address);
    // A config that does not load gives way to a default-built one, so the tree and the installer
    // are still made.
    const PopupsPoolConfig config = loaded ? *loaded : PopupsPoolConfig{};

    // Held until the function returns, so the whole tree is created and wired inside this scope.
    const eng::SceneManager::BuildScope scope(scene.Manager());
    eng::GameObject& root = scene.CreateRoot("GuiManager");
    auto& manager = root.AddComponent<GuiManager>();

    eng::GameObject& uiObject = root.CreateChild("UICamera");
    auto& uiCamera = uiObject.AddComponent<eng::Camera>();
    uiCamera.SetClearFlags(eng::CameraClearFlags::Depth);
    uiCamera.SetDepth(UiCameraDepth);
    // The UI constant is a layer index; the shift makes it a mask with just that layer's bit set.
    uiCamera.SetCullingMask(1 << eng::LayerMask::UI);
    // An overlay camera that no camera stacks draws nothing: items that are not shown are unseen.
    eng::GameObject& emptyObject = root.CreateChild("EmptyCamera");
    auto& emptyCamera = emptyObject.AddComponent<eng::Camera>();
    emptyCamera.SetRenderType(eng::CameraRenderType::Overlay);
    emptyCamera.SetCullingMask(0);

    eng::GameObject& popupsObject = root.CreateChild("Popups");
    auto& popups = popupsObject.AddComponent<PopupsController>();
    popups.rootTransform = &popupsObject.CreateChild("Shown");
    popups.defaultSortingLayerName = config.defaultSortingLayerName;
    eng::GameObject& poolObject = popupsObject.CreateChild("Pool");
    auto& pool = poolObject.AddComponent<PopupsPool>();
    // The pool and the manager share this one empty camera.
    pool.emptyCamera = &emptyCamera;
    FillPool(pool, config);
    auto& provider = poolObject.AddComponent<PopupInstanceProvider>();
    provider._popupsPool = &pool;
    popups.popupInstanceProvider = &provider;

    auto& screens = root.CreateChild("Screens").AddComponent<ScreensController>();
    screens.defaultSortingLayerName = config.defaultSortingLayerName;

    manager.popupsController = &popups;
    manager.screensController = &screens;
    manager.emptyCamera = &emptyCamera;

    // The installer points at components living on the root's objects, so they are of use only
    // while that root exists.
    auto installer = std::make_shared<GuiManagerInstaller>();
    installer->uiCamera = &uiCamera;
    installer->guiManager = &manager;
    return installer;
}

} // namespace game
