/*
 * Keeps the views of one merge board in step with the cells they stand in. Initialize must come
 * first: it stores the services, builds _boardAttributes, the source of cell positions, and starts
 * watching _board, the map from cell id to view. Adding, swapping, moving and removing change that
 * map, and its events set or clear the order mark on the cell backgrounds made by SetupBackground.
 * A step that finds no view in its cell completes without effect, while one aimed at a cell
 * already in the map logs an error and fails its task.
 */
#include "game/board/view/BoardBehaviour.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/BoxCollider.h"
#include "game/board/model/IAlreadyViewedElements.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/foundation/events/BoardSelectionBus.h"
#include "game/foundation/events/IEventBusesProvider.h"

namespace game {
namespace {

// Stands in for the selection when there is no selection behaviour. It is static because
// SelectedCell returns a reference, and -1 matches no cell, since ids start at 0.
const eng::rx::ReactiveProperty<int>& NoSelection() {
    static const eng::rx::ReactiveProperty<int> none{-1};
    return none;
}

// The error of a view put into a cell that holds one already.
std::logic_error Occupied(const std::string& what, int cellId) {
    const std::string line =
        eng::Format("Board view: {0} into cell {1}, which holds an element view already", what, cellId);
    // Logged here as well as returned, so the failure is seen even when nobody awaits the task
    // that carries it.
    eng::Log::Error(line);
    return std::logic_error(line);
}

// For steps that are not coroutines: the error travels in the returned task, as it would from a
// coroutine, instead of being thrown at the caller.
eng::async::Task<> Refuse(const std::string& what, int cellId) {
    return eng::async::Task<>::FromException(std::make_exception_ptr(Occupied(what, cellId)));
}

} // namespace

// ---- IBoard ---------------------------------------------------------------------------------------

const eng::rx::IReadOnlyReactiveProperty<int>& BoardBehaviour::SelectedCell() const {
    if (SelectionBehaviour* selection = _selectionBehaviour.Get()) return selection->SelectedCell();
    return NoSelection();
}

// False before Initialize, when there are no cells to count.
bool BoardBehaviour::HasEmptyCells() const {
    if (!_boardAttributes) return false;
    for (int id = 0; id < _boardAttributes->CellCount(); ++id)
        if (!ElementAt(id)) return true;
    return false;
}

// Null both for a cell with no entry and for an entry whose reference no longer gives a view.
ElementBehaviour* BoardBehaviour::ElementAt(int cellId) const {
    const ElementRef* view = _board.Find(cellId);
    return view ? view->Get() : nullptr;
}

CellBackgroundBehaviour* BoardBehaviour::BackgroundAt(int cellId) const {
    const auto it = _bgElements.find(cellId);
    return it == _bgElements.end() ? nullptr : it->second.Get();
}

// ---- set-up -------------------------------------------------------------------------------------

eng::async::Task<>
BoardBehaviour::Initialize(eng::Vector2 boardSize, std::shared_ptr<ITimerService> timerService,
                           std::shared_ptr<IElementsChainProvider> elementsChainProvider,
                           std::shared_ptr<IBoardController> boardController,
                           std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                           std::shared_ptr<IEnergyProvider> energyProvider,
                           std::shared_ptr<IEnergyDecrementService> energyDecrementService,
                           std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
                           std::shared_ptr<IAlreadyViewedElementsWritable> alreadyViewedElementsWritable,
                           std::shared_ptr<IBoardService> boardService,
                           std::shared_ptr<IRandomService> random, std::string boardId) {
    _boardId = std::move(boardId);
    _elementsChainProvider = std::move(elementsChainProvider);
    _random = std::move(random);
    _boardController = std::move(boardController);
    _eventBusesProvider = std::move(eventBusesProvider);
    _instructionsProcessor = std::move(instructionsProcessor);
    _alreadyViewedElementsWritable = std::move(alreadyViewedElementsWritable);
    _locker.Unlock();
    _boardAttributes.emplace(boardSize, transform());

    auto& collider = gameObject().GetOrAddComponent<eng::BoxCollider>();
    collider.SetSize({_boardAttributes->Width(), _boardAttributes->Height(), 1});
    collider.SetCenter({0, 0, 0});

    if (eng::Camera* camera = renderCamera.Get()) {
        // Centred on the view; the camera keeps its distance in front of the board's plane so that
        // the board stays before its near plane.
        const eng::Vector3 forward = transform().Rotation().Rotate(eng::Vector3::Forward());
        // The camera's offset along the board's forward axis, with its sideways part dropped. With
        // the board at (0,0,0), forward (0,0,1) and the camera at (3,2,-10), the distance is -10
        // and the camera moves to (0,0,-10).
        const float distance =
            eng::Vector3::Dot(camera->transform().Position() - transform().Position(), forward);
        camera->transform().SetPosition(transform().Position() + forward * distance);
        if (RendererTextureProvider* provider = rendererTextureProvider.Get())
            camera->SetTargetTexture(provider->Texture());
        // Width divided by aspect is the height at which the whole board width fits, and half of
        // it is used. A width of 7 at aspect 0.5 gives 14, so 7 before additionalCameraSize is
        // added.
        if (camera->Orthographic())
            camera->SetOrthographicSize(_boardAttributes->Width() / camera->Aspect() * 0.5f +
                                        additionalCameraSize);
    }

    // The controller and the instructions processor are passed as copies because the board keeps
    // its own; the moved arguments are not used again here.
    if (BoardGeneratorBehaviour* generator = generatorBehaviour.Get())
        generator->Initialize(_boardId, std::move(timerService), _boardController, std::move(energyProvider),
                              std::move(energyDecrementService), _instructionsProcessor,
                              std::move(boardService));

    if (SelectionBehaviour* selection = _selectionBehaviour.Get(); selection && _eventBusesProvider)
        selection->Initialize(_eventBusesProvider->GetWritable(BoardSelectionBus::Context::BoardSelection),
                              {elementSize, elementSize});

    ResetHint();
    ObserveOrderMarks();
    return {};
}

// Ties the order mark to the view's cell: a marked view entering a cell completes its background,
// and one leaving clears it. Orders that change while a view stays put raise no event here, so
// AssignOrder and UnassignOrders update the background themselves.
void BoardBehaviour::ObserveOrderMarks() {
    // Drops the subscriptions of an earlier Initialize, which would otherwise handle each event a
    // second time.
    _boardObservation.Clear();
    _board.ObserveAdd()
        .Subscribe([this](const eng::rx::DictionaryAddEvent<int, ElementRef>& added) {
            const ElementBehaviour* view = added.value.Get();
            CellBackgroundBehaviour* background = BackgroundAt(added.key);
            if (view && background && HasOrderMarks(*view)) background->MarkCompleted();
        })
        .AddTo(_boardObservation);
    _board.ObserveRemove()
        .Subscribe([this](const eng::rx::DictionaryRemoveEvent<int, ElementRef>& removed) {
            // Reads the removed view's components, so a view has to leave _board before its object
            // is destroyed.
            const ElementBehaviour* view = removed.value.Get();
            CellBackgroundBehaviour* background = BackgroundAt(removed.key);
            if (view && background && HasOrderMarks(*view)) background->MarkUncompleted();
        })
        .AddTo(_boardObservation);
}

// A marks component with an empty order list counts as unmarked.
bool BoardBehaviour::HasOrderMarks(const ElementBehaviour& view) {
    const auto marks = game::GetComponent<ReadyForOrderComponent>(view.Components());
    return marks && !marks->Orders.empty();
}

// Lays one background per cell, row by row, cycling through the templates. It needs Initialize to
// have run, and order marks show only on cells registered here.
void BoardBehaviour::SetupBackground(const std::vector<TemplateReference>& images) {
    if (!_boardAttributes) return;
    if (images.empty()) {
        eng::Log::Error("Board view {0}: the board has no cell background templates", _boardId);
        return;
    }
    eng::GameObject* parent = elementsParent.Get();
    size_t k = 0;
    for (int row = 0; row < _boardAttributes->Rows(); ++row) {
        // k runs on across rows: two templates on three columns give 0,1,0 and then 1,0,1, a
        // chequerboard, while four columns repeat 0,1,0,1 in every row. It advances in the loop
        // header, so a cell skipped by continue does not shift the pattern.
        for (int column = 0; column < _boardAttributes->Columns(); ++column, ++k) {
            const int cellId = _boardAttributes->GetCellId(row, column);
            eng::GameObject* background = eng::Instantiate(images[k % images.size()].AssetGUID(), parent);
            if (!background) continue;
            // Named by its cell, so a script (or a developer in a dump) finds the cell it means.
            background->SetName("Cell " + std::to_string(cellId));
            background->transform().SetPosition(_boardAttributes->GetCellPosition(cellId));
            background->transform().SetRotation(transform().Rotation());
            auto* behaviour = background->GetComponent<CellBackgroundBehaviour>();
            if (!behaviour) continue;
            behaviour->SetSize(1);
            _bgElements[cellId] = behaviour;
        }
    }
}

// The subscriptions made in ObserveOrderMarks capture this, so they must end with the object.
void BoardBehaviour::OnDestroy() {
    _hintSubscription.Dispose();
    _boardObservation.Dispose();
}

// ---- placing views ----------------------------------------------------------------------------

void BoardBehaviour::Place(ElementBehaviour& view, int cellId) {
    view.SetSize(elementSize);
    view.transform().SetParent(elementsParent ? &elementsParent->transform() : &transform());
    view.transform().SetPosition(_boardAttributes->GetCellPosition(cellId));
    view.transform().SetRotation(transform().Rotation());
}

// Refuses an occupied cell instead of replacing its entry; callers turn false into an error or
// check the cell beforehand. The add event fires inside this call, before Place has positioned the
// view.
bool BoardBehaviour::Put(int cellId, ElementBehaviour& view) {
    if (_board.ContainsKey(cellId)) return false;
    _board.Add(cellId, ElementRef(&view));
    return true;
}

// A view still under a hider does not count as seen; RemoveHider calls this again once the hider
// has been asked to go.
void BoardBehaviour::RecordViewed(const ElementBehaviour& view) {
    if (view.HasComponent<HiderElementComponent>() || !_alreadyViewedElementsWritable) return;
    _alreadyViewedElementsWritable->OpenedElementsForBoard(_boardId, view.ElementId());
}

void BoardBehaviour::Deselect() {
    if (SelectionBehaviour* selection = _selectionBehaviour.Get()) selection->Deselect();
}

// ---- IBoardView steps -------------------------------------------------------------------------

eng::async::Task<> BoardBehaviour::AddElement(int cellId, IElementView* elBehaviour,
                                              AnimationParameters aparms) {
    // A cell outside the board, or a call before Initialize, is ignored without an error.
    if (!_boardAttributes || !_boardAttributes->IsCell(cellId)) return {};
    auto* view = dynamic_cast<ElementBehaviour*>(elBehaviour);
    if (!view) {
        eng::Log::Error("Board view {0}: the view added to cell {1} is not an element view", _boardId,
                        cellId);
        return {};
    }
    // Registered before it is placed, so a refused view keeps its own parent, size and position.
    if (!Put(cellId, *view)) return Refuse("an element view added", cellId);
    Place(*view, cellId);
    // Effects come before the animation starts because aparms is moved into PlayAnimation below.
    if (aparms)
        for (const std::string& trigger : aparms->Triggers) {
            if (trigger == ElementAnimationConstants::Triggers::merge_item)
                PlayEffectAt(_mergeParticle, cellId);
            if (trigger == ElementAnimationConstants::Triggers::produce_item)
                PlayEffectAt(_produceParticle, cellId);
        }
    // Not awaited: the step completes at once while the animation plays on, unlike MoveElement.
    eng::async::Forget(view->PlayAnimation(std::move(aparms)));
    RecordViewed(*view);
    return {};
}

eng::async::Task<> BoardBehaviour::SwapElements(int sourceCellId, int targetCellId,
                                                AnimationParameters aparms) {
    // Both cells need a live view; with either one missing, nothing is changed.
    if (!ElementAt(sourceCellId) || !ElementAt(targetCellId)) return {};
    return RunSwap(sourceCellId, targetCellId, std::move(aparms));
}

eng::async::Task<> BoardBehaviour::RunSwap(int sourceCellId, int targetCellId, AnimationParameters aparms) {
    // Held as references, not raw pointers, because either view may be destroyed during the wait.
    ElementRef source = ElementAt(sourceCellId);
    ElementRef target = ElementAt(targetCellId);
    // Both entries go before the wait, so each cell is free to take the other's view. Until the
    // frames have passed, ElementAt gives null for both cells and HasEmptyCells counts them as
    // empty.
    _board.Remove(sourceCellId);
    _board.Remove(targetCellId);
    const eng::ObjectRef<BoardBehaviour> self(this);
    auto wait = eng::async::SuppressCancel(eng::async::Frames(SwapFrames, DestroyToken()));
    const bool waited = co_await wait;
    // Cancellation comes back as false instead of an exception. The board is checked as well,
    // since members must not be touched once it is gone.
    if (!waited || self == nullptr) co_return;
    PutSwapped(source.Get(), targetCellId, aparms);
    PutSwapped(target.Get(), sourceCellId, aparms);
}

// A view destroyed during the wait is passed over and its cell stays empty. A cell filled in the
// meantime throws, which fails the swap's task.
void BoardBehaviour::PutSwapped(ElementBehaviour* view, int cellId, const AnimationParameters& aparms) {
    if (!view) return;
    if (!Put(cellId, *view)) throw Occupied("an element view swapped", cellId);
    Place(*view, cellId);
    view->Show();
    eng::async::Forget(view->PlayAnimation(aparms));
}

eng::async::Task<> BoardBehaviour::MoveElement(int sourceCellId, int targetCellId,
                                               AnimationParameters aparms) {
    ElementBehaviour* view = ElementAt(sourceCellId);
    if (!view) return {};
    // Checked before the source entry is removed, so a refused move leaves the view where it was.
    // A move onto its own cell is refused too.
    if (_board.ContainsKey(targetCellId)) return Refuse("an element view moved", targetCellId);
    // The remove and add events carry the order mark along: moving a marked view from cell 3 to
    // cell 5 clears background 3 and completes background 5.
    _board.Remove(sourceCellId);
    Put(targetCellId, *view);
    Place(*view, targetCellId);
    view->Show();
    return RunMove(view, targetCellId, std::move(aparms));
}

// The map and position are already updated when this runs; only the animation is awaited, so the
// step ends with it.
eng::async::Task<> BoardBehaviour::RunMove(ElementRef view, int, AnimationParameters aparms) {
    if (ElementBehaviour* element = view.Get()) {
        auto animation = element->PlayAnimation(std::move(aparms));
        co_await animation;
    }
}

// An empty address means no effect is configured, and nothing is created.
void BoardBehaviour::PlayEffectAt(const std::string& address, int cellId) {
    if (address.empty() || !_boardAttributes) return;
    if (eng::GameObject* particle = eng::Instantiate(address, elementsParent.Get()))
        particle->transform().SetPosition(_boardAttributes->GetCellPosition(cellId));
}

eng::async::Task<> BoardBehaviour::RemoveElement(int cellId, AnimationParameters aparms) {
    ElementBehaviour* view = ElementAt(cellId);
    if (!view) return {};
    // Removed first, while the view is alive, because the remove event reads its order marks to
    // clear the background. The object is destroyed last.
    _board.Remove(cellId);
    if (aparms && aparms->PlayDestroyParticle) PlayEffectAt(_destroyParticle, cellId);
    // Otherwise the selection would go on pointing at a cell whose view is gone.
    if (SelectedCell().Value() == cellId) Deselect();
    eng::Destroy(&view->gameObject());
    return {};
}

eng::async::Task<> BoardBehaviour::RemoveHider(int cellId, AnimationParameters) {
    ElementBehaviour* view = ElementAt(cellId);
    if (!view) return {};
    view->RequestComponent(std::make_shared<RemoveHiderElementComponent>());
    return RunRemoveHider(view);
}

// Waits a frame before recording, because RecordViewed skips a view that still has its hider. The
// reference covers a view destroyed in that frame, and a cancelled wait records nothing.
eng::async::Task<> BoardBehaviour::RunRemoveHider(ElementRef view) {
    auto wait = eng::async::SuppressCancel(eng::async::NextFrame(DestroyToken()));
    const bool waited = co_await wait;
    if (!waited) co_return;
    if (const ElementBehaviour* element = view.Get()) RecordViewed(*element);
}

eng::async::Task<> BoardBehaviour::RemoveBlocker(int cellId, AnimationParameters) {
    if (ElementBehaviour* view = ElementAt(cellId))
        view->RequestComponent(std::make_shared<RemoveBlockerElementComponent>());
    return {};
}

eng::async::Task<> BoardBehaviour::SelectCell(int cellId) {
    ElementBehaviour* view = ElementAt(cellId);
    SelectionBehaviour* selection = _selectionBehaviour.Get();
    // _boardAttributes is read unchecked: AddElement registers a view only when it is set, so
    // finding a view implies it.
    if (view && selection) selection->Select(_boardAttributes->GetCellPosition(cellId), cellId, *view);
    return {};
}

// An empty string stands for a cell without a view.
std::string BoardBehaviour::GetCellContent(int cellId) const {
    const ElementBehaviour* view = ElementAt(cellId);
    return view ? view->ElementId() : std::string();
}

eng::async::Task<> BoardBehaviour::AssignOrder(int cellId, std::vector<std::string> orderId) {
    ElementBehaviour* view = ElementAt(cellId);
    if (!view) return {};
    auto marks = std::make_shared<ReadyForOrderComponent>();
    marks->Orders = std::move(orderId);
    view->RequestComponent(marks);
    // Done by hand, since the view stays in its cell and _board raises no event.
    if (CellBackgroundBehaviour* background = BackgroundAt(cellId)) background->MarkCompleted();
    return {};
}

eng::async::Task<> BoardBehaviour::UnassignOrders(int cellId, std::vector<std::string> orders) {
    ElementBehaviour* view = ElementAt(cellId);
    if (!view) return {};
    auto removal = std::make_shared<RemoveOrdersComponent>();
    removal->Orders = std::move(orders);
    view->RequestComponent(removal);
    // Read back after the request, so the background is cleared only when the list found there is
    // empty; a view with orders left stays marked.
    const auto marks = game::GetComponent<ReadyForOrderComponent>(view->Components());
    if (marks && marks->Orders.empty())
        if (CellBackgroundBehaviour* background = BackgroundAt(cellId)) background->MarkUncompleted();
    return {};
}

// Shows the registered views again and renews the completed marks from their current orders, then
// drops the selection and resets the hint. The map itself is not changed.
eng::async::Task<> BoardBehaviour::ResetBoardState() {
    for (const auto& [cellId, ref] : _board) {
        ElementBehaviour* view = ref.Get();
        if (!view) continue;
        view->Show();
        CellBackgroundBehaviour* background = BackgroundAt(cellId);
        if (background && HasOrderMarks(*view)) background->MarkCompleted();
    }
    Deselect();
    ResetHint();
    return {};
}

} // namespace game
