/*
 * Loads a building's merge table panel, fills it with that building's data and takes it down
 * again. The linker looks up the board id, creates the controller and registers it under the
 * panel's key; the controller starts the view's loader and keeps the model; Show and Hide then
 * wait for the loaded view before touching it. On each Show the view is activated, injected and
 * linked in that order, and Hide undoes the activation and the links. The same view instance
 * serves repeated shows.
 */
#include "game/ui/planes/MergeTablePanel.h"

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/ui/planes/GenerateButtonHandler.h"
#include "game/ui/planes/PlanesDebug.h"

namespace game {

// ---- view -------------------------------------------------------------------------------------

void MergeTablePanelView::Construct(std::shared_ptr<IEcsContext>, eng::di::Container& container) {
    // Only the base type of a widget is known here, so it is passed to the container as a
    // Component.
    for (const auto& widget : widgets)
        if (UIWidget* w = widget.Get()) container.Inject(static_cast<eng::Component&>(*w));
    for (const auto& object : gameObjectsInject)
        if (eng::GameObject* o = object.Get()) container.InjectGameObject(*o);
    if (GenerateButtonHandler* button = buttonHandler.Get()) container.Inject(*button);
    for (size_t i = 0; i < gameObject().ComponentCount(); ++i) {
        eng::Component& component = gameObject().ComponentAt(i);
        // The view skips itself: injecting it from its own Construct would call Construct again
        // without end.
        if (&component != this) container.Inject(component);
    }
}

// Clearing first keeps the close buttons from being bound twice when the view is linked again
// without an Unlink between.
void MergeTablePanelView::Link(const BuildingViewModel& model) {
    _disposable.Clear();
    BasePanelView::Link(model);
    if (GenerateButtonHandler* button = buttonHandler.Get()) button->Initialize(model.BoardID());
    _buildingId = model.BuidlingID();
    _boardId = model.BoardID();
    BindCloseButtons({closeContextButton, anotherCloseContextButton}, _buildingId, _disposable);
}

void MergeTablePanelView::Unlink() {
    BasePanelView::Unlink();
    _disposable.Clear();
}

eng::GameObject* MergeTablePanelView::GenerateButtonRoot() const {
    const GenerateButtonHandler* button = buttonHandler.Get();
    return button ? &button->gameObject() : nullptr;
}

// ---- controller -------------------------------------------------------------------------------

MergeTablePanelController::MergeTablePanelController(std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                                                     eng::di::Container& container)
    : BasePanelController(std::move(planesRootProvider)), _container(&container) {}

// Withdraws the debug actions of a panel destroyed while still shown, when no Hide has done so.
MergeTablePanelController::~MergeTablePanelController() { HideDebuggers(); }

// The loader is made once; a later call replaces only the model, which the next Show links, and
// its tableView has no effect.
void MergeTablePanelController::Initialize(const MergePanelConfigs& config) {
    if (!_handler) {
        auto assets = _container->TryResolve<eng::assets::AssetDatabase>();
        _handler = std::make_unique<AsyncPrefabLoadHandler<MergeTablePanelView>>(
            assets, config.tableView, [this] { return Root(); },
            [this](MergeTablePanelView& view) {
                // This callback does not inject. It remembers the view and hides it, so a panel
                // loaded ahead of time stays unseen until RunShow activates and injects it.
                _view = &view;
                view.gameObject().SetActive(false);
            });
    }
    _model = std::make_shared<BuildingViewModel>(config.buildingId, config.boardId);
}

// Needs the controller to be owned by a shared_ptr, as the linker creates it; otherwise
// shared_from_this throws.
eng::async::Task<> MergeTablePanelController::Show(bool) { return RunShow(shared_from_this()); }

eng::async::Task<> MergeTablePanelController::Hide(bool) { return RunHide(shared_from_this()); }

// A static coroutine that takes the owner as a parameter: its frame then keeps the controller
// alive while the load is awaited.
eng::async::Task<> MergeTablePanelController::RunShow(std::shared_ptr<MergeTablePanelController> self) {
    auto load = self->GetViewInstance();
    MergeTablePanelView* view = co_await load;
    if (!view || !self->_model) co_return;
    view->gameObject().SetActive(true);
    // Injection has to precede Link: a level widget initialized without its ECS context finds no
    // building and subscribes to nothing.
    self->_container->Inject(*view);
    view->Link(*self->_model);
    self->ShowDebugger(std::make_shared<Planes_Debug::GivePowerHandler>(
        self->_container->TryResolve<IEcsContext>(), self->_model->BuidlingID()));
}

// Waits for the same loader as RunShow, so a Hide called during the load takes effect once the
// view exists. After a failed load there is nothing to take down.
eng::async::Task<> MergeTablePanelController::RunHide(std::shared_ptr<MergeTablePanelController> self) {
    auto load = self->GetViewInstance();
    MergeTablePanelView* view = co_await load;
    if (!view) co_return;
    view->gameObject().SetActive(false);
    view->Unlink();
    self->HideDebuggers();
}

// ---- linker -----------------------------------------------------------------------------------

void MergeTablePanelLinker::Construct(std::shared_ptr<IPlanesController> planesController,
                                      std::shared_ptr<IPlanesRootProvider> planesRootProvider,
                                      std::shared_ptr<const LocationConfig> locationConfig,
                                      eng::di::Container& container) {
    _planesController = std::move(planesController);
    _planesRootProvider = std::move(planesRootProvider);
    _locationConfig = std::move(locationConfig);
    _container = &container;
}

void MergeTablePanelLinker::Register() {
    // Emptied first, so a building absent from the configuration gets an empty board id and not
    // one left over from scene data or an earlier call.
    configs.boardId.clear();
    if (_locationConfig && _locationConfig->BuildingConfig())
        for (const auto& building : _locationConfig->BuildingConfig()->Buildings())
            if (building.BuildingId() == configs.buildingId) {
                configs.boardId = building.BoardId();
                break;
            }
    if (!_container || !_planesController) return;
    _instance = std::make_shared<MergeTablePanelController>(_planesRootProvider, *_container);
    // Initialized before it is registered, so the planes controller receives a panel that already
    // has its loader and model.
    _instance->Initialize(configs);
    _planesController->Register(_instance, key);
}

} // namespace game
