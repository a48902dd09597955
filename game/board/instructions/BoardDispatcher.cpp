/*
 * Applies instructions to the active boards, one call at a time, and opens, finds and closes the
 * views that show them. A call runs at once when the dispatcher is idle and otherwise waits in
 * _pending until Drain reaches it; _draining marks that a call is running or the queue is being
 * emptied. Apply gives the handlers working copies of the boards, lets the registered wrappers add
 * follow-up instructions, and only then publishes the changed boards through the board service.
 * Handlers get the board's open view if there is one, and the data changes run without it too.
 * Views can be destroyed during any wait, so each is paired with a shared alive flag that is
 * checked before the view is touched again.
 */
#include "game/board/instructions/BoardDispatcher.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/board/instructions/BoardProcessor.h"
#include "game/board/instructions/IElementView.h"
#include "game/board/instructions/InstructionsHandlerFactory.h"

namespace game {
namespace {

using eng::async::Task;

// Adds each board once, in order of first appearance: instructions for B, A, B give B, A. Ids
// already in the list stay, so Apply can call this again for the follow-ups.
void AddBoardIds(std::vector<std::string>& boardIds, const Instructions& instructions) {
    for (const auto& instruction : instructions) {
        if (!instruction) continue;
        if (std::find(boardIds.begin(), boardIds.end(), instruction->BoardId()) == boardIds.end())
            boardIds.push_back(instruction->BoardId());
    }
}

template <typename Boards>
std::shared_ptr<BoardConfigSerializable> FindBoard(const Boards& boards, const std::string& boardId) {
    for (const auto& board : boards)
        if (board->BoardId == boardId) return board;
    return nullptr;
}

// The call's task as the work leaves it; a throw before its first wait fails the task.
template <class Work> Task<> RunGuarded(Work&& work) {
    // An exception that got past this point in RunNow would leave _draining set with no drain
    // running, and every later call would queue up for good.
    try {
        return work();
    } catch (...) {
        return Task<>::FromException(std::current_exception());
    }
}

void Complete(eng::async::TaskCompletionSource<>& done, const std::exception_ptr& failure) {
    if (failure)
        done.TrySetException(failure);
    else
        done.TrySetResult();
}

// The flag is tested first because the view pointer may dangle once it is false. DestroyRequested
// covers the time when the object still exists but is already marked for destruction.
bool IsOpen(const std::shared_ptr<bool>& alive, IBoardView* view) {
    return alive && *alive && !view->ViewObject().DestroyRequested();
}

} // namespace

// The processor is built from the members, as the parameters have been moved from by then. Members
// initialise in the order the class declares them, so the chain provider, board service and random
// service have to be declared before _processor.
BoardDispatcher::BoardDispatcher(
    std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
    std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
    std::shared_ptr<IElementsChainProvider> elementsChainProvider,
    std::shared_ptr<IBoardService> boardService, std::shared_ptr<ITimerService> timerService,
    std::shared_ptr<IEnergyProvider> energyProvider,
    std::shared_ptr<IEnergyDecrementService> energyDecrementService,
    std::shared_ptr<IEventBusesProvider> eventBusesProvider,
    std::shared_ptr<IAlreadyViewedElementsWritable> alreadyViewedElementsWritable,
    std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildingsGUIDProvider,
    std::shared_ptr<eng::assets::AssetDatabase> assets, std::shared_ptr<IRandomService> random,
    TemplateReference boardViewTemplate)
    : _boardConfigProvider(std::move(boardConfigProvider)),
      _elementsConfigProvider(std::move(elementsConfigProvider)),
      _elementsChainProvider(std::move(elementsChainProvider)), _boardService(std::move(boardService)),
      _timerService(std::move(timerService)), _energyProvider(std::move(energyProvider)),
      _energyDecrementService(std::move(energyDecrementService)),
      _eventBusesProvider(std::move(eventBusesProvider)),
      _alreadyViewedElementsWritable(std::move(alreadyViewedElementsWritable)),
      _activeBuildingsGUIDProvider(std::move(activeBuildingsGUIDProvider)), _assets(std::move(assets)),
      _random(std::move(random)), _boardViewTemplate(std::move(boardViewTemplate)),
      _processor(std::make_shared<BoardProcessor>(_elementsChainProvider, _boardService, _random)) {}

// ---- the queue of calls ---------------------------------------------------------------------

Task<> BoardDispatcher::ApplyInstructions(Instructions instructions) {
    if (instructions.empty()) return {};
    // A call made from inside a handler or wrapper lands in the queue behind the one that is
    // running. Awaiting it there would never finish, since it starts only after the running call
    // has ended.
    if (!_draining) return RunNow(std::move(instructions));
    return Enqueue(PendingCall{std::move(instructions), {}, nullptr, {}});
}

// The list is built only when the call's turn comes, so build sees the boards as the earlier calls
// left them. It always goes through the queue, and the result holds what build returned, without
// the wrappers' follow-ups. A throw from build or from applying reaches the awaiting caller.
Task<Instructions> BoardDispatcher::ApplyInstructionsInTurn(InstructionsBuilder build) {
    auto built = std::make_shared<Instructions>();
    const Task<> call = Enqueue(PendingCall{{}, std::move(build), built, {}});
    co_await call;
    co_return *built;
}

Task<> BoardDispatcher::RunNow(Instructions instructions) {
    // Nothing queued or running: the call runs at once. One that ends without waiting (no open
    // view) is done here; calls it made meanwhile were queued and run after it, as they would.
    // Held while the call runs, as the drain holds it: what the call sets off may drop the last owner.
    std::shared_ptr<BoardDispatcher> keepAlive = weak_from_this().lock();
    // Set before Apply starts, so that calls made while it runs are queued instead of changing
    // boards in the middle of it.
    _draining = true;
    Task<> apply = RunGuarded([&] { return Apply(std::move(instructions)); });
    if (!apply.IsCompleted()) {
        // The caller gets a task of its own rather than the running one, so that Drain decides
        // when the caller resumes: after this call and before the next.
        eng::async::TaskCompletionSource<> done;
        Task<> result = done.GetTask();
        eng::async::Forget(Drain(this, std::move(keepAlive), std::move(apply), std::move(done)));
        return result;
    }
    // The call ended without waiting. With an empty queue the dispatcher is idle again; otherwise
    // a drain takes over with no running call to wait for, and the flag stays set until it ends.
    if (_pending.empty())
        _draining = false;
    else
        eng::async::Forget(Drain(this, std::move(keepAlive), {}, std::nullopt));
    return apply;
}

Task<> BoardDispatcher::Enqueue(PendingCall call) {
    // Taken before the call is moved into the queue, after which the local no longer owns the
    // completion source.
    Task<> done = call.done.GetTask();
    _pending.push_back(std::move(call));
    if (!_draining) {
        _draining = true;
        eng::async::Forget(Drain(this, weak_from_this().lock(), {}, std::nullopt));
    }
    return done;
}

// Failures are caught per call and handed to that call's own task, so one failing call does not
// stop those behind it. The owner pointer is a parameter because the coroutine's frame keeps its
// parameters until it ends.
Task<> BoardDispatcher::Drain(BoardDispatcher* self, std::shared_ptr<BoardDispatcher> keepAlive,
                              Task<> running, std::optional<eng::async::TaskCompletionSource<>> runningDone) {
    // keepAlive holds the dispatcher while a call waits on a view.
    static_cast<void>(keepAlive);
    // The call that began before the drain: its caller resumes before the next call starts.
    if (runningDone) {
        std::exception_ptr failure;
        try {
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
        Complete(*runningDone, failure);
    }
    while (!self->_pending.empty()) {
        PendingCall call = std::move(self->_pending.front());
        self->_pending.pop_front();
        std::exception_ptr failure;
        try {
            if (call.build) call.instructions = call.build();
            // Copied before Apply, which takes the list by move. An empty list then completes the
            // call without asking the wrappers or publishing anything.
            if (call.built) *call.built = call.instructions;
            if (!call.instructions.empty()) {
                const Task<> apply = self->Apply(std::move(call.instructions));
                co_await apply;
            }
        } catch (...) {
            failure = std::current_exception();
        }
        // Resumes the caller here, before the next call starts: it sees the boards as this call left
        // them.
        Complete(call.done, failure);
    }
    // Nothing is awaited between the last check of the queue and this line, so no call can be
    // added in between and be left without a drain.
    self->_draining = false;
}

// ---- one call -------------------------------------------------------------------------------

BoardDispatcher::Boards BoardDispatcher::WorkingCopies() const {
    // Handlers change these copies, so the published boards stay as they are until Update. Boards
    // the service does not know are left out, and their instructions are skipped later.
    Boards boards;
    const auto& keys = _activeBuildingsGUIDProvider->GUIds().Items();
    boards.reserve(keys.size());
    for (const BoardKey& key : keys) {
        const auto property = _boardService->LoadBoard(key.BoardId());
        if (!property || !property->Value()) {
            eng::Log::Error("Active board {0} is unknown to the board service", key.BoardId());
            continue;
        }
        const std::shared_ptr<const BoardConfigDto>& published = property->Value();
        const LastUpdate* last = FindLastUpdate(key.BoardId());
        // The last saved form is used only while the board it was published as is still the
        // current one. If something else has published since, the pointers differ and the copy
        // comes from the new value. The saved form is copied as well, so a call that fails halfway
        // cannot spoil it.
        if (last && last->saved && last->published == published)
            boards.push_back(std::make_shared<BoardConfigSerializable>(*last->saved));
        else
            boards.push_back(published->ToSerializable());
    }
    return boards;
}

BoardDispatcher::LastUpdate* BoardDispatcher::FindLastUpdate(const std::string& boardId) const {
    for (const auto& last : _lastUpdates)
        if (last->boardId == boardId) return last.get();
    return nullptr;
}

void BoardDispatcher::Update(const std::shared_ptr<BoardConfigSerializable>& board) {
    const auto property = _boardService->LoadBoard(board->BoardId);
    LastUpdate* last = FindLastUpdate(board->BoardId);
    if (!last && property) {
        // The subscription below keeps a raw pointer to this entry. Each entry is allocated on its
        // own, so it stays in place when the list grows.
        last = _lastUpdates.emplace_back(std::make_unique<LastUpdate>()).get();
        last->boardId = board->BoardId;
        last->watch = property->Subscribe(
            [last](const std::shared_ptr<const BoardConfigDto>&) { ++last->publications; });
    }
    // Read after subscribing, as the subscription itself may already count a value.
    const uint64_t before = last ? last->publications : 0;
    _boardService->UpdateBoard(board);
    if (!last) return;
    // With 4 publications before, only 5 afterwards keeps the pair. At 6 something published again
    // during the update, and at 4 nothing was published; in both cases the saved form cannot be
    // matched to the current board and is dropped.
    const bool publishedOnce = last->publications == before + 1;
    last->published = publishedOnce ? property->Value() : nullptr;
    last->saved = publishedOnce ? board : nullptr;
}

Task<> BoardDispatcher::Apply(Instructions instructions) {
    const Boards actualBoards = WorkingCopies();
    std::vector<std::string> boardIds;
    AddBoardIds(boardIds, instructions);
    const Task<> applying = ApplyInstructionsInternal(actualBoards, instructions);
    co_await applying;

    // A wrapper registered while the wrappers are asked waits for the next call.
    const auto wrappers = _wrappers;
    for (const auto& registered : wrappers) {
        // Wrappers are held weakly, so one whose owner has gone is passed over. The lock keeps
        // this one alive through the waits below.
        const auto wrapper = registered.lock();
        if (!wrapper) continue;
        std::vector<std::string> changedBoards;
        // Each wrapper sees the boards after the instructions and after the follow-ups of the
        // wrappers before it, so the order of registration matters.
        const Instructions follow = wrapper->ProcessNewInstructions(actualBoards, changedBoards);
        AddBoardIds(boardIds, follow);
        const Task<> following = ApplyInstructionsInternal(actualBoards, follow);
        co_await following;
    }

    // Publishing comes last and once per board, however many instructions touched it. If a handler
    // or wrapper throws, this loop is not reached and none of the call's changes are published.
    for (const std::string& boardId : boardIds)
        if (const auto board = FindBoard(actualBoards, boardId)) Update(board);
}

Task<> BoardDispatcher::ApplyInstructionsInternal(Boards actualBoards, Instructions instructions) {
    std::vector<std::string> order;
    AddBoardIds(order, instructions);
    // Instructions are grouped by board and keep their order within each: B1, A1, B2 run as B1,
    // B2, A1. Code that fills the list cannot count on the order between different boards.
    for (const std::string& boardId : order) {
        const auto board = FindBoard(actualBoards, boardId);
        if (!board) {
            eng::Log::Error("Board {0} is not active: its instructions are skipped", boardId);
            continue;
        }
        for (const auto& instruction : instructions) {
            if (!instruction || instruction->BoardId() != boardId) continue;
            const auto handler = InstructionsHandlerFactory::Create(instruction->Type(), board, _boardService,
                                                                    _elementsConfigProvider, _assets);
            if (!handler) {
                eng::Log::Error("Board {0}: instruction of unknown type {1} skipped", boardId,
                                static_cast<int>(instruction->Type()));
                continue;
            }
            // Looked up again for each instruction, since the view may have closed during the
            // previous wait. The view and token are copied out before the wait because the
            // container pointer is good only until the view list changes.
            const BoardViewContainer* container = FindContainer(boardId);
            IBoardView* view = container ? container->View : nullptr;
            const eng::async::CancellationToken viewGone =
                container ? container->Gone : eng::async::CancellationToken();
            const Task<> execute = handler->Execute(instruction, view, viewGone);
            co_await execute;
        }
    }
}

// Registering the same wrapper twice has no effect, so its follow-ups are not applied double. The
// caller has to keep the wrapper alive.
void BoardDispatcher::ProvideWrapper(const std::shared_ptr<IInstructionWrapper>& wrapper) {
    if (!wrapper) return;
    for (const auto& registered : _wrappers)
        if (registered.lock() == wrapper) return;
    _wrappers.push_back(wrapper);
}

// ---- views ----------------------------------------------------------------------------------

BoardDispatcher::BoardViewContainer* BoardDispatcher::FindContainer(const std::string& boardId) {
    // Entries whose object is gone are dropped before any view is touched. One that is only marked
    // for destruction stays in the list for now, but the search passes over it.
    std::erase_if(_boardViews, [](const BoardViewContainer& container) { return !*container.Alive; });
    for (BoardViewContainer& container : _boardViews)
        if (container.Key.BoardId() == boardId && IsOpen(container.Alive, container.View)) return &container;
    return nullptr;
}

IBoardView* BoardDispatcher::FindOpenView(const std::string& boardId) {
    const BoardViewContainer* container = FindContainer(boardId);
    return container ? container->View : nullptr;
}

std::shared_ptr<IBoardController> BoardDispatcher::AsController() {
    // The fallback pointer has a use count of 0 and does not extend the dispatcher's life, so
    // whoever receives it must not use it after the dispatcher is gone.
    if (auto self = weak_from_this().lock()) return self;
    // Not held by a shared pointer: handed out without ownership.
    return std::shared_ptr<IBoardController>(std::shared_ptr<void>(), this);
}

void BoardDispatcher::CloseBoardView(const std::string& boardId) {
    BoardViewContainer* container = FindContainer(boardId);
    if (!container) return;
    // The view has to be destroyed while the container still exists, as the erase below makes the
    // pointer invalid. The pointer difference gives the entry's position, 2 for the third one.
    eng::Destroy(&container->View->ViewObject());
    _boardViews.erase(_boardViews.begin() + (container - _boardViews.data()));
}

void BoardDispatcher::ProvideHintElements(std::optional<std::vector<std::string>> elementIds,
                                          const std::string& boardId) {
    IBoardView* view = nullptr;
    // An empty id means no particular board: the first open view in the list takes the hint. When
    // no open view is found, the hint is dropped.
    if (boardId.empty()) {
        std::erase_if(_boardViews, [](const BoardViewContainer& container) { return !*container.Alive; });
        for (const BoardViewContainer& container : _boardViews)
            if (IsOpen(container.Alive, container.View)) {
                view = container.View;
                break;
            }
    } else {
        view = FindOpenView(boardId);
    }
    if (view) view->ProvideHintElements(std::move(elementIds));
}

Task<IBoardView*> BoardDispatcher::CreateBoardView(std::string boardId, eng::Vector3 positionInWorld) {
    return OpenView(this, weak_from_this().lock(), std::move(boardId), positionInWorld);
}

// Gives null when the template cannot be instantiated, when it has no board view, when the board
// has no designer config, or when the view is closed while it initialises. An object that was
// created but cannot be used is destroyed here.
Task<IBoardView*> BoardDispatcher::OpenView(BoardDispatcher* self, std::shared_ptr<BoardDispatcher> keepAlive,
                                            std::string boardId, eng::Vector3 positionInWorld) {
    static_cast<void>(keepAlive);
    const std::string& address = self->_boardViewTemplate.AssetGUID();
    eng::GameObject* object = eng::Instantiate(address);
    if (!object) {
        eng::Log::Error("Board view template {0} cannot be instantiated: board {1} is not opened", address,
                        boardId);
        co_return nullptr;
    }
    IBoardView* view = object->GetComponent<IBoardView>();
    const auto defaultConfig = self->_boardConfigProvider->GetDeafultConfig(boardId);
    if (!view || !defaultConfig) {
        eng::Log::Error(view ? "Board {1} has no designer board: it is not opened"
                             : "Board view template {0} has no board view: board {1} is not opened",
                        address, boardId);
        eng::Destroy(object);
        co_return nullptr;
    }
    object->transform().SetPosition(positionInWorld);
    // Both are taken before the wait, because afterwards the object may no longer exist to be
    // asked for them.
    const std::shared_ptr<bool> alive = object->AliveFlag();
    const eng::async::CancellationToken gone = object->DestroyToken();
    const eng::Vector2 boardSize{static_cast<float>(defaultConfig->Columns),
                                 static_cast<float>(defaultConfig->Lines)};

    const Task<> initialize = view->Initialize(
        boardSize, self->_timerService, self->_elementsChainProvider, self->AsController(),
        self->_eventBusesProvider, self->_energyProvider, self->_energyDecrementService, self->_processor,
        self->_alreadyViewedElementsWritable, self->_boardService, self->_random, boardId);
    co_await initialize;
    if (!IsOpen(alive, view)) co_return nullptr;
    view->SetupBackground(defaultConfig->BackgroundElements);

    const auto property = self->_boardService->LoadBoard(boardId);
    // The filling is not awaited, so the caller can get the view before all its elements are
    // there. Fill shares ownership of what it needs and does not use the dispatcher.
    if (property && property->Value())
        eng::async::Forget(Fill(property->Value(), view, self->_elementsConfigProvider, self->_assets));
    else
        eng::Log::Error("Board {0} is unknown to the board service: its view stays empty", boardId);
    // Only an initialised view is registered. Until then, instructions for this board find no view
    // and change the data alone.
    self->_boardViews.push_back(BoardViewContainer{BoardKey(boardId), view, alive, gone});
    co_return view;
}

Task<> BoardDispatcher::Fill(std::shared_ptr<const BoardConfigDto> board, IBoardView* view,
                             std::shared_ptr<IElementsConfigProvider> elements,
                             std::shared_ptr<eng::assets::AssetDatabase> assets) {
    if (!assets) co_return;
    eng::GameObject& viewObject = view->ViewObject();
    const std::shared_ptr<bool> alive = viewObject.AliveFlag();
    const eng::async::CancellationToken gone = viewObject.DestroyToken();
    // Cell ids run row and column together from 0: a board of 7 by 9 has 63 cells, 0 to 62. The
    // loop walks the board value it was given, not later publications.
    const int count = board->Columns() * board->Lines();
    for (int id = 0; id < count; ++id) {
        const auto cell = board->GetCell(id);
        if (!cell || !cell->Element || cell->Element->ElementId().empty()) continue;
        const Task<std::shared_ptr<const BoardElementScriptable>> config =
            elements->GetElementConfig(cell->Element->ElementId());
        const std::shared_ptr<const BoardElementScriptable> asset = co_await config;
        // Every wait in this loop is followed by this check, since the view may have closed
        // meanwhile and must not be touched then.
        if (!IsOpen(alive, view)) co_return;
        if (!asset) {
            eng::Log::Error("Board {0}: element {1} of cell {2} is not in the catalogue", board->BoardId(),
                            cell->Element->ElementId(), cell->Id());
            continue;
        }
        const Task<eng::GameObject*> instantiate =
            assets->InstantiateAsync(asset->View.AssetGUID(), nullptr, gone);
        eng::GameObject* created = co_await instantiate;
        if (!created) continue;
        if (!IsOpen(alive, view)) {
            // The element was created but has not been handed to a view, so it is released here;
            // nothing else would do it.
            assets->Release(created);
            co_return;
        }
        IElementView* element = created->GetComponent<IElementView>();
        if (!element) {
            eng::Log::Error("Element view template {0} of {1} has no element view", asset->View.AssetGUID(),
                            asset->ID());
            assets->Release(created);
            continue;
        }
        // The element gets its data before the view receives it. Adding is not awaited, so the
        // next cell starts loading at once.
        element->Init(cell->Element);
        eng::async::Forget(view->AddElement(cell->Id(), element, nullptr));
    }
}

} // namespace game
