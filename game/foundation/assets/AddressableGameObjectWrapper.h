#pragma once
// The handle RAddressables hands out for an instance on its way from the asset database. Keep it
// and dispose it to give the instance back; an instance that arrives after the handle was disposed
// (or after its cancellation) is given back at once.
//
//   co_await *wrapper / ToTaskWithException()   the instance, or OperationCanceled when none comes
//   ToTask()                                    the instance, or null when none comes
//
// No instance comes when the handle is disposed first, when its cancellation is requested before
// arrival, or when the load fails; every waiter ends then, and so does every later await.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "game/foundation/assets/GameObjectWrapper.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class AddressableGameObjectWrapper final : public GameObjectWrapper {
public:
    explicit AddressableGameObjectWrapper(std::shared_ptr<eng::assets::AssetDatabase> assets);
    ~AddressableGameObjectWrapper() override;

    [[nodiscard]] eng::async::Task<eng::GameObject*> ToTask() const override;
    [[nodiscard]] eng::async::Task<eng::GameObject*> ToTaskWithException() const;

    // The completion source of one waiter: completed with the instance when it is (or once it is)
    // there; cancelled (withExceptions) or completed with null when none comes.
    [[nodiscard]] eng::async::TaskCompletionSource<eng::GameObject*>
    GetReady(bool withExceptions = true) const;

    // The instance arrived: every waiter gets it, in the order they came; a disposed handle gives it
    // back instead.
    void SetInstance(eng::GameObject* instance);
    // No instance will come although the handle is not disposed (its cancellation was requested,
    // or the load failed): every waiter ends, as will later ones.
    void EndWithoutInstance();
    // Ends the handle's waiters as soon as the token is cancelled.
    void EndOnCancel(const eng::async::CancellationToken& token);
    // Gives an arriving instance back to the asset database.
    void Release(eng::GameObject* instance) const;

    [[nodiscard]] bool HasEnded() const { return _ended; }

protected:
    [[nodiscard]] eng::async::Task<eng::GameObject*> AwaitTask() const override {
        return ToTaskWithException();
    }
    // Ends the waiters and gives back the instance it holds.
    void ProcessDispose() override;

private:
    struct QueueItem {
        eng::async::TaskCompletionSource<eng::GameObject*> Source;
        bool WithException = true;
    };

    // Without an instance: cancelled or null, as the waiter asked.
    static void EndWaiter(QueueItem& item);
    void EndWaiters();

    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    mutable std::vector<QueueItem> _completeSources;
    bool _ended = false; // no instance will come
    eng::async::CancellationRegistration _cancelRegistration;
};

} // namespace game
