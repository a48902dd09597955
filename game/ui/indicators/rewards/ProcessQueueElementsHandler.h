#pragma once
// Turns the notified-elements queue into what the player sees: once the location's save has been
// applied, every frame on which nothing is being shown it takes the first entry, hands its item
// to the first show handler that takes the kind (reward, new star, next location) and, when the
// handler has finished, removes the entry. Entries are shown strictly one after another.
//
// An entry that the reward handler is giving for a "give" message is passed over: it leaves the
// queue once given. An entry that no handler takes is removed. A handler that fails is one error line and its
// entry is removed (the reward handler still gives its rewards first). An entry its handler sets aside stays
// saved and is passed over until the next start. When the location's services are torn down an entry being
// shown stays in the queue and is shown again from the beginning at the next start.
#include <memory>
#include <set>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/ui/indicators/rewards/BaseProcessHandler.h"
#include "game/ui/indicators/rewards/RewardProcessHandler.h"

namespace game {

class ProcessQueueElementsHandler final : public eng::di::IInitializable,
                                          public eng::rx::IDisposable,
                                          public std::enable_shared_from_this<ProcessQueueElementsHandler> {
public:
    using Inject = eng::di::Deps<ILocationSaveHandler, INotifiedElementsQueue>;
    ProcessQueueElementsHandler(std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                                eng::di::Container* container);
    ~ProcessQueueElementsHandler() override;

    // Makes the show handlers through the container and waits for the location's load.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsAnyProcessing() const { return _isAnyProcessing; }

private:
    void Check();
    [[nodiscard]] static eng::async::Task<> Handle(std::shared_ptr<ProcessQueueElementsHandler> self,
                                                   INotifiedElementsQueue::Entry entry,
                                                   eng::async::CancellationToken ct);

    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    eng::di::Container* _container;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    eng::rx::Subscription _loadDisposable;
    eng::rx::Subscription _checkDisposable;
    eng::async::CancellationTokenSource _cancellationDisposable;
    bool _isAnyProcessing = false;
    std::vector<std::shared_ptr<BaseProcessHandler>> _processHandlers;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _disposableHandlers;
    std::shared_ptr<RewardProcessHandler> _rewards;
    // Entries set aside for this session, by identity.
    std::set<const QueueElementWrapper*> _setAside;
};

} // namespace game
