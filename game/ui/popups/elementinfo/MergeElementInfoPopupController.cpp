/*
 * Fills a popup with the merge chain that holds a given element, one view per level, and with a
 * button for a building that produces it. Initialize clears the last fill, finds the chain, then
 * runs FillGenerators and one FillRoot task per level; they share a cancellation token and record
 * what they make for the next ResetViews. A button tap goes to GoToContext, which opens a visible
 * building or starts the camera flight of MoveToBuilding. Construct has to come first, since it
 * brings the services and loads the lists. A small handler at the end opens the popup on a bus
 * command.
 */
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIShiny.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/assets/GameObjectWrapper.h"
#include "game/foundation/assets/RAddressables.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"

namespace game {

void MergeElementInfoPopupController::Construct(
    std::shared_ptr<IAlreadyViewedElements> alreadyViewedElements,
    std::shared_ptr<const LocationConfig> locationConfig, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<IBoardService> boardService, std::shared_ptr<eng::assets::AssetDatabase> assets,
    std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
    std::shared_ptr<ILocationInterfaceContextHandler> locationInterfaceContextHandler,
    std::shared_ptr<ILocationLinksProvider> locationLinksProvider) {
    _alreadyViewedElements = std::move(alreadyViewedElements);
    _locationConfig = std::move(locationConfig);
    _ecsContext = std::move(ecsContext);
    _boardService = std::move(boardService);
    _assets = std::move(assets);
    _cameraContextSwitchController = std::move(cameraContextSwitchController);
    _locationInterfaceContextHandler = std::move(locationInterfaceContextHandler);
    _locationLinksProvider = std::move(locationLinksProvider);
    if (!_assets) return;
    // A list that is already set is kept, so a second Construct does not load it again.
    if (!_mergeElementsList)
        _mergeElementsList = ConfigLoader::Load<MergeElementsList>(*_assets, MergeElementsAddress);
    if (!_chainElementsList)
        _chainElementsList = ConfigLoader::Load<ChainElementsList>(*_assets, ChainElementsAddress);
}

// Can be called again on a popup in use, as each call first takes down the previous fill. An
// element that is in no chain leaves the popup empty, without generator buttons too.
void MergeElementInfoPopupController::Initialize(const std::string& elementKey) {
    ResetViews();
    _cts.Cancel();
    _cts = eng::async::CancellationTokenSource();
    const eng::async::CancellationToken token = _cts.Token();

    std::shared_ptr<const ElementsChain> chain;
    // If several chains contain the element, the first one in list order is shown.
    if (_chainElementsList)
        for (const auto& candidate : _chainElementsList->GetElements())
            if (candidate && candidate->Contains(elementKey)) {
                chain = candidate;
                break;
            }
    if (!chain) return;

    FillGenerators(elementKey, token);
    const std::vector<std::string> elements = chain->ChainElements();
    const size_t n = elements.size();
    if (n > views.size())
        eng::Log::Warning("Element info: the chain of {0} has {1} levels, the popup shows {2}", elementKey, n,
                          views.size());
    // Levels beyond the prepared views are left out: a chain of 12 with 10 views shows levels 1 to
    // 10.
    for (size_t i = 0; i < std::min(n, views.size()); ++i) {
        const Views& view = views[i];
        if (view.root) view.root->SetActive(true);
        // Goes by the chain's length, not the number of views: of 12 levels in 10 views, the tenth
        // keeps its separator, which tells that the chain goes on.
        if (view.separator) view.separator->SetActive(i + 1 != n);
        PopupSteps::SetText(view.levelLabel, eng::Format(LevelFormat, i + 1));
        // The first level and the element asked about always show: an order's item is never a "?".
        const bool asked = elements[i] == elementKey;
        // Not awaited, so a slow icon does not hold back the other levels; the token ties each
        // task to this fill.
        eng::async::Forget(FillRoot(view.iconRoot, elements[i], asked, i == 0 || asked, token));
    }
}

// Takes down a fill. The token is cancelled before the spawned objects are disposed, so a FillRoot
// that resumes later sees the cancellation and leaves its released instance alone.
void MergeElementInfoPopupController::ResetViews() {
    _fill.Clear();
    _cts.Cancel();
    // A cancelled source stays cancelled, so the next fill needs a new one.
    _cts = eng::async::CancellationTokenSource();
    for (const auto& spawned : _spawned)
        if (spawned) spawned->Dispose();
    _spawned.clear();
    for (const auto& button : _buttons)
        if (eng::GameObject* object = button.Get()) eng::Destroy(object);
    _buttons.clear();
    for (const Views& view : views) {
        if (view.root) view.root->SetActive(false);
        if (view.separator) view.separator->SetActive(false);
    }
}

// The key is taken by value: the vector it comes from dies when Initialize returns, while this
// task may still be waiting.
eng::async::Task<> MergeElementInfoPopupController::FillRoot(eng::GameObject* root, std::string elementKey,
                                                             bool shine, bool forceOpened,
                                                             eng::async::CancellationToken token) {
    std::shared_ptr<const BoardElementScriptable> config;
    // An element without a config ends here; its view stays up with the level number but no icon.
    if (token.IsCancellationRequested() || !_mergeElementsList ||
        !_mergeElementsList->TryGetConfig(elementKey, config) || !config)
        co_return;
    const std::string locationId = _locationConfig ? _locationConfig->LocationId() : std::string();
    // Without the viewed-elements service nothing counts as discovered, and just the forced levels
    // show their icon.
    const bool discovered =
        _alreadyViewedElements &&
        _alreadyViewedElements->OpenedElementsForLocation(locationId).contains(elementKey);
    if (discovered || forceOpened) {
        if (!_assets) co_return;
        auto icon = RAddressables(_assets).InstantiateAsync(config->UiView, root, token);
        // Recorded before the wait below, so that ResetViews and OnDestroy can also dispose an
        // icon that is still loading.
        _spawned.push_back(icon);
        // The shine needs the finished instance; a plain icon does not, so its task can end here.
        if (!shine) co_return;
        auto arrived = icon->ToTask();
        eng::GameObject* instance = co_await arrived;
        // A newer fill released it meanwhile: it never shows.
        if (token.IsCancellationRequested()) co_return;
        MakeShiny(instance);
        co_return;
    }
    eng::GameObject* closed = _assets ? _assets->Instantiate(closedElementTemplate, root) : nullptr;
    // Wrapped so that the closed placeholder sits in the same list as the loaded icons and is
    // disposed the same way.
    _spawned.push_back(std::make_shared<GameObjectWrapper>(closed));
    if (shine) MakeShiny(closed);
}

// Accepts null, so callers need not check whether an object was really made. Each call adds a
// component, so it should be called once per instance.
void MergeElementInfoPopupController::MakeShiny(eng::GameObject* object) {
    if (!object) return;
    auto& shiny = object->AddComponent<eng::UIShiny>();
    shiny.loop = true;
    shiny.duration = ShineDuration;
    shiny.loopDelay = ShineLoopDelay;
    shiny.Play(true);
}

// Finds the generator ids that produce the element, collects the buildings whose board uses one of
// them, and returns at most one key. An element that no generator produces gives an empty list.
std::vector<std::string> MergeElementInfoPopupController::GetBuildingsWithElement(
    const std::string& elementKey, const MergeElementsList& mergeElementsList, IEcsContext& ecsContext,
    IBoardService& boardService) {
    // Kept in a local, because the iterator and the ids read in the loop point into this map.
    const auto byGenerator = mergeElementsList.ElementsByGenerator();
    const auto generators = byGenerator.find(elementKey);
    if (generators == byGenerator.end()) return {};

    using M = eng::ecs::Matchers<BuildingEntity>;
    auto& group = BuildingContextOf(ecsContext.Contexts()).GetGroup(M::AllOf<BoardKeyComponent>());
    std::vector<BuildingEntity*> candidates;
    for (BuildingEntity* building : group.GetEntities()) {
        const auto board = boardService.LoadBoard(building->Get<BoardKeyComponent>().Key);
        const std::shared_ptr<const BoardConfigDto> value = board ? board->Value() : nullptr;
        const auto& generator = value ? value->GeneratorConfig() : nullptr;
        // A building whose board, board value or generator is missing cannot be a producer.
        if (!generator) continue;
        const auto& ids = generators->second;
        if (std::find(ids.begin(), ids.end(), generator->GeneratorID()) != ids.end())
            candidates.push_back(building);
    }
    // The steps below rely on this: begin() + 1 and back() need at least one candidate.
    if (candidates.empty()) return {};

    // A building without an index counts as 0. Such buildings tie, and the stable sort keeps them
    // in group order.
    const auto index = [](const BuildingEntity* building) {
        return building->Has<BuildingIndexComponent>() ? building->Get<BuildingIndexComponent>().Index : 0;
    };
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const BuildingEntity* a, const BuildingEntity* b) { return index(a) < index(b); });
    // The lowest-index producer always stays; of the rest only the opened ones.
    candidates.erase(std::remove_if(candidates.begin() + 1, candidates.end(),
                                    [](const BuildingEntity* building) { return !building->Is<Visible>(); }),
                     candidates.end());
    // The last one left is the opened producer with the highest index, or the lowest-index one if
    // none of the others is opened. With indices 1, 3 and 5 where 3 is visible and 5 is not, 1 and
    // 3 remain and 3 is returned; with neither visible it is 1, opened or not.
    return {candidates.back()->Get<KeyComponent>().Value};
}

void MergeElementInfoPopupController::FillGenerators(const std::string& element,
                                                     eng::async::CancellationToken token) {
    if (!_mergeElementsList || !_ecsContext || !_boardService || !_assets) return;
    const LocationUiConfig* ui = _locationConfig ? _locationConfig->LocationUiConfig() : nullptr;
    for (const std::string& buildingKey :
         GetBuildingsWithElement(element, *_mergeElementsList, *_ecsContext, *_boardService)) {
        std::string icon;
        // A building without an icon in the location's config gets no button.
        if (!ui || !ui->TryGetLocationIcon(buildingKey, icon)) continue;
        eng::GameObject* object = _assets->Instantiate(buildingButtonTemplate, generatorsRoot);
        auto* button = object ? object->GetComponent<BuildingInfoElement>() : nullptr;
        if (!button) {
            // Destroyed here because it is not in _buttons yet, so ResetViews would never find it.
            if (object) eng::Destroy(object);
            continue;
        }
        _buttons.push_back(object);
        button->Construct(_assets);
        button->Initialize(icon, token);
        // Ends with the fill: the next fill clears the group before it cancels the token.
        button->OnCLick()
            .Subscribe([this, buildingKey](BuildingInfoElement*) {
                // The popup hides only when there is somewhere to go; if the building is not
                // found, it stays open.
                if (GoToContext(buildingKey)) eng::async::Forget(Hide(false));
            })
            .AddTo(_fill);
    }
}

// Returns false when no entity has this key. True means that opening or a flight was started, not
// that it has finished.
bool MergeElementInfoPopupController::GoToContext(const std::string& buildingId) {
    BuildingEntity* building =
        _ecsContext ? GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingId) : nullptr;
    if (!building) return false;
    if (building->Is<Visible>()) {
        // To InterfaceOpenHandler, which opens the building's interface (open popups close on it).
        UiInputBus::Send<std::string>(OpenBuildingForce, buildingId);
        return true;
    }
    // The flight outlives the popup's hide; the popup's end (with its scene) stops it.
    eng::async::Forget(MoveToBuilding(buildingId, DestroyToken()));
    return true;
}

// Null when there is no links provider, no entry under CameraKey or an empty entry.
eng::GameObject* MergeElementInfoPopupController::FlightCamera() const {
    if (!_locationLinksProvider) return nullptr;
    const auto& links = _locationLinksProvider->GuidProviders();
    const auto found = links.find(CameraKey);
    return found != links.end() && found->second ? &found->second->gameObject() : nullptr;
}

// Flies the camera to the building, then asks for its build popup. A cancellation seen after the
// flight ends the task without that request.
eng::async::Task<> MergeElementInfoPopupController::MoveToBuilding(std::string buildingId,
                                                                   eng::async::CancellationToken token) {
    // The rest runs a frame later, when the tap's handler has already gone on to hide the popup.
    auto frame = eng::async::NextFrame(token);
    co_await frame;
    if (_locationInterfaceContextHandler) eng::async::Forget(_locationInterfaceContextHandler->Close());
    if (_cameraContextSwitchController) _cameraContextSwitchController->FocusOnWorld();
    {
        // Held for this block alone: input is released before the build popup is requested, and
        // also on the early return.
        const ScopedInputLock lock(this);
        // Looked up again by key, not passed in, because the entity may have changed during the
        // frame just waited.
        BuildingEntity* building =
            _ecsContext ? GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingId) : nullptr;
        const auto* view = building && building->Has<BuildingViewComponent>()
                               ? building->Get<BuildingViewComponent>().Value.get()
                               : nullptr;
        const eng::Transform* info = view ? view->InfoRoot() : nullptr;
        eng::GameObject* camera = FlightCamera();
        // A missing view, info root or camera skips just the flight; the build popup is still
        // requested.
        if (info && camera) {
            // The camera keeps its own depth: the flight runs over the ground.
            eng::Vector3 target = info->Position();
            target.z = camera->transform().Position().z;
            eng::Transform* moved = &camera->transform();
            auto tween =
                eng::tween::To([moved] { return moved->Position(); },
                               [moved](eng::Vector3 p) { moved->SetPosition(p); }, target, FlightDuration);
            auto flight = eng::tween::AwaitCompletion(tween, token);
            co_await flight;
            if (token.IsCancellationRequested()) co_return;
            // The field of view is set in one step on arrival, not eased along with the position.
            if (auto* lens = camera->GetComponent<eng::VirtualCamera>())
                lens->SetFieldOfView(FlightFieldOfView);
            if (_inGameCamera) {
                eng::Vector3 own = target;
                // The in-game camera takes the target's x and y but its own depth: for a target of
                // (4, 7, -10) and a camera at depth -20 it moves to (4, 7, -20).
                own.z = _inGameCamera->transform().Position().z;
                _inGameCamera->transform().SetPosition(own);
            }
            // Puts the flight camera exactly on the target, whatever the last tween step left.
            camera->transform().SetPosition(target);
        }
    }
    // To OpenBuildPopupHandler, which shows the build popup.
    UiInputBus::Send<std::string>(OpenBuildPopup, buildingId);
}

void MergeElementInfoPopupController::OnDestroy() {
    // Cancelled before the disposal, so a task still waiting for its icon ends without touching
    // the released instance.
    _cts.Cancel();
    for (const auto& spawned : _spawned)
        if (spawned) spawned->Dispose();
    _spawned.clear();
}

// ---- opener -------------------------------------------------------------------------------------

void ElementInfoPopupOpenHandler::Listen(eng::rx::CompositeDisposable& group) {
    // The callback captures this handler, so the group has to be cleared before the handler goes.
    UiInputBus::OnMain<std::string>(Command)
        .Subscribe(
            [this](const std::string& key) { eng::async::Forget(Open(_popupsController, _container, key)); })
        .AddTo(group);
}

// The popups controller and the key are taken by value, so both outlast the bus callback while
// this waits for the popup.
eng::async::Task<> ElementInfoPopupOpenHandler::Open(std::shared_ptr<IPopupsController> popups,
                                                     eng::di::Container* container, std::string elementKey) {
    auto get = popups->Get<MergeElementInfoPopupController>(PopupType::ElementInfoPopup, container, true);
    MergeElementInfoPopupController* popup = co_await get;
    if (!popup) co_return;
    // If no world camera is found, the popup keeps the one it had, possibly none; MoveToBuilding
    // checks for null.
    if (container)
        if (auto camera = container->TryResolveId<eng::Camera>(LocationCameraType::World))
            popup->SetInGameCamera(camera.get());
    // Filled before Show, so a reused popup does not come up with the last element's chain. Icons
    // may still arrive after it is shown.
    popup->Initialize(elementKey);
    eng::async::Forget(popup->Show(false));
}

} // namespace game
