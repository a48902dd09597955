/*
 * Drives the queue from a per-frame check that starts once the save is loaded. Check picks an
 * entry and launches Handle, which runs the matching show handler and then removes the entry or
 * sets it aside. The flag _isAnyProcessing joins the two: Check raises it before launching, and
 * Handle lowers it when done, which lets the next frame's Check go on.
 */
#include "game/ui/indicators/rewards/ProcessQueueElementsHandler.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/rx/Sources.h"
#include "game/ui/indicators/rewards/NewLocationPopupHandler.h"
#include "game/ui/indicators/rewards/RewardProcessHandler.h"
#include "game/ui/indicators/rewards/ShowNewStarHandler.h"

namespace game {

ProcessQueueElementsHandler::ProcessQueueElementsHandler(
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue, eng::di::Container* container)
    : _locationSaveHandler(std::move(locationSaveHandler)), _container(container),
      _notifiedElementsQueue(std::move(notifiedElementsQueue)) {}

ProcessQueueElementsHandler::~ProcessQueueElementsHandler() { Dispose(); }

void ProcessQueueElementsHandler::Initialize() {
    _rewards = _container->Instantiate<RewardProcessHandler>(_container);
    // Listening starts here, before the save is loaded, while the queue itself waits for the load.
    _rewards->StartListening(_cancellationDisposable.Token());
    _disposableHandlers.push_back(_rewards);
    _processHandlers.push_back(_rewards);
    _processHandlers.push_back(_container->Instantiate<ShowNewStarHandler>(_container));
    _processHandlers.push_back(_container->Instantiate<NewLocationPopupHandler>(_container));

    _loadDisposable = _locationSaveHandler->WasLoaded().AsObservable().Subscribe([this](const bool& loaded) {
        // Only the first true counts.
        if (!loaded || !_checkDisposable.IsEmpty()) return;
        _checkDisposable = eng::rx::EveryUpdate().Subscribe([this](const int64_t&) { Check(); });
    });
    // When the load is reported during Subscribe itself, the callback runs before _loadDisposable
    // is assigned, so the subscription can be dropped only here.
    if (!_checkDisposable.IsEmpty()) _loadDisposable.Dispose();
}

// The frame check stops first, so no new entry starts during the teardown. A second call, such as
// the destructor's, finds the handler list empty and disposes no handler twice.
void ProcessQueueElementsHandler::Dispose() {
    _loadDisposable.Dispose();
    _checkDisposable.Dispose();
    for (const auto& handler : _disposableHandlers)
        handler->Dispose();
    _disposableHandlers.clear();
    _cancellationDisposable.Cancel();
}

void ProcessQueueElementsHandler::Check() {
    if (_isAnyProcessing) return;
    for (const INotifiedElementsQueue::Entry& entry : _notifiedElementsQueue->ElementsQueue()) {
        if (_setAside.contains(entry.get()) || (_rewards && _rewards->IsGiving(entry.get()))) continue;
        _isAnyProcessing = true;
        // Handle gets its own share of this object and of the entry, so both outlive the wait even
        // if the queue drops the entry meanwhile. This needs the object to be owned by a
        // shared_ptr.
        eng::async::Forget(Handle(shared_from_this(), entry, _cancellationDisposable.Token()));
        return;
    }
}

eng::async::Task<> ProcessQueueElementsHandler::Handle(std::shared_ptr<ProcessQueueElementsHandler> self,
                                                       INotifiedElementsQueue::Entry entry,
                                                       eng::async::CancellationToken ct) {
    // Handled is the starting value, so an entry that no handler takes, or whose handler throws,
    // is removed rather than tried again every frame.
    ProcessOutcome outcome = ProcessOutcome::Handled;
    try {
        co_await eng::async::NextFrame(ct);
        const NotifiedElementQueueItem* item = entry->data.get();
        for (const auto& handler : self->_processHandlers) {
            if (!handler->IsProcess(item)) continue;
            auto process = handler->Process(entry->data, ct);
            outcome = co_await process;
            break;
        }
    } catch (const eng::async::OperationCanceled&) {
        // The location is being left: the entry stays saved and is shown at the next start.
        co_return;
    } catch (const std::exception& error) {
        // The item can be null, as a saved entry may hold null data; the log then says "entry".
        const NotifiedElementQueueItem* item = entry->data.get();
        eng::Log::Error("Queued {0} could not be shown ({1}); it is removed",
                        item ? eng::TypeName(typeid(*item)) : std::string("entry"), error.what());
    }
    // The raw pointer stays a valid identity because the entry remains in the queue. The set is
    // not saved, so the next start offers the entry again.
    if (outcome == ProcessOutcome::SetAside)
        self->_setAside.insert(entry.get());
    else
        self->_notifiedElementsQueue->MarkHandled(entry);
    self->_isAnyProcessing = false;
}

} // namespace game
