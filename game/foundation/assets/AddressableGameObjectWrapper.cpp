/*
 * Connects those waiting for an instance with its arrival. Waiters queue in GetReady until
 * SetInstance delivers, or until disposal, cancellation or a failed load ends them empty-handed.
 * The first outcome stands, and later waiters are answered from it at once without queueing.
 */
#include "game/foundation/assets/AddressableGameObjectWrapper.h"

#include <utility>

#include "engine/assets/AssetDatabase.h"

namespace game {

AddressableGameObjectWrapper::AddressableGameObjectWrapper(std::shared_ptr<eng::assets::AssetDatabase> assets)
    : _assets(std::move(assets)) {}

AddressableGameObjectWrapper::~AddressableGameObjectWrapper() = default;

eng::async::Task<eng::GameObject*> AddressableGameObjectWrapper::ToTask() const {
    return GetReady(false).GetTask();
}

eng::async::Task<eng::GameObject*> AddressableGameObjectWrapper::ToTaskWithException() const {
    return GetReady(true).GetTask();
}

eng::async::TaskCompletionSource<eng::GameObject*>
AddressableGameObjectWrapper::GetReady(bool withExceptions) const {
    QueueItem item{{}, withExceptions};
    if (IsDisposed() || _ended) {
        EndWaiter(item);
    } else if (eng::GameObject* instance = InternalGameObject()) {
        item.Source.TrySetResult(instance);
    } else {
        // Relies on copies of a completion source sharing one completion: the queued copy is
        // completed later, the returned one is awaited.
        _completeSources.push_back(item);
    }
    return item.Source;
}

void AddressableGameObjectWrapper::SetInstance(eng::GameObject* instance) {
    // Once something has arrived, a later cancellation has nothing left to end.
    _cancelRegistration.Dispose();
    if (IsDisposed() || _ended) {
        Release(instance);
        return;
    }
    SetInternalGameObject(instance);
    // Waiters resume inside TrySetResult and may dispose the handle or wait again meanwhile.
    std::vector<QueueItem> waiters = std::exchange(_completeSources, {});
    for (QueueItem& waiter : waiters) {
        // Checked for each waiter, because an earlier one may have disposed the handle and so
        // given the instance back; the rest must not receive it.
        if (IsDisposed())
            EndWaiter(waiter);
        else
            waiter.Source.TrySetResult(instance);
    }
}

void AddressableGameObjectWrapper::EndWithoutInstance() {
    if (IsDisposed() || _ended || InternalGameObject()) return;
    // Set before the waiters resume, so one that waits again is ended immediately instead of being
    // queued with nobody to complete it.
    _ended = true;
    EndWaiters();
}

void AddressableGameObjectWrapper::EndOnCancel(const eng::async::CancellationToken& token) {
    if (!token.CanBeCanceled()) return;
    // The registration goes with the handle, so the callback never outlives it.
    _cancelRegistration = token.Register([this] { EndWithoutInstance(); });
}

void AddressableGameObjectWrapper::Release(eng::GameObject* instance) const {
    if (!instance) return;
    // With no asset database to return it to, the instance is destroyed directly.
    if (_assets)
        _assets->Release(instance);
    else
        eng::Destroy(instance);
}

void AddressableGameObjectWrapper::ProcessDispose() {
    _cancelRegistration.Dispose();
    EndWaiters();
    eng::GameObject* instance = InternalGameObject();
    // Forgotten before it is released, so the handle never offers an instance it has given back.
    // Release ignores null when none had arrived.
    SetInternalGameObject(nullptr);
    Release(instance);
}

void AddressableGameObjectWrapper::EndWaiter(QueueItem& item) {
    if (item.WithException)
        item.Source.TrySetCanceled();
    else
        item.Source.TrySetResult(nullptr);
}

void AddressableGameObjectWrapper::EndWaiters() {
    // Emptying the queue first keeps the loop valid if a resumed waiter touches the handle.
    std::vector<QueueItem> waiters = std::exchange(_completeSources, {});
    for (QueueItem& waiter : waiters)
        EndWaiter(waiter);
}

} // namespace game
