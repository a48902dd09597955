/*
 * Opens and closes a building's interface context through one coroutine, Run, which Open and
 * ForceOpen start without waiting for it. Run finds the building's key through the cached
 * identifier, takes the touch lock, and compares the key with the context on top of the interface
 * stack. That comparison and the force flag decide whether it enters, closes, swaps or does
 * nothing.
 */
#include "game/location/buildings/BuildingOpenHandlers.h"

#include "engine/scene/GameObject.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/location/interface/InterfaceStates.h"

namespace game {
namespace {

// Releases the lock when the flow's frame goes, however the flow ends.
struct LockRelease {
    std::shared_ptr<eng::rx::IDisposable> lock;
    ~LockRelease() {
        if (lock) lock->Dispose();
    }
};

} // namespace

GameObjectIdentifier* GameObjectIdentifierCache::Identifier() {
    // Only a hit is kept; after a miss the next call searches again.
    if (!_identifier && _object) {
        GameObjectIdentifier* found = _object->GetComponent<GameObjectIdentifier>();
        if (!found) found = _object->GetComponentInParent<GameObjectIdentifier>(true);
        _identifier = found;
    }
    return _identifier.Get();
}

GameObjectIdentifier* BaseBuildingOpenHandler::Identifier() {
    if (!_cache) _cache.emplace(gameObject());
    return _cache->Identifier();
}

void LocationBuildingOpenHandler::Construct(
    std::shared_ptr<ILocationInterfaceContextHandler> interfaceContextHandler,
    std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
    std::shared_ptr<IPlanesController> planesController) {
    _interfaceContextHandler = std::move(interfaceContextHandler);
    _cameraContextSwitchController = std::move(cameraContextSwitchController);
    _planesController = std::move(planesController);
}

void LocationBuildingOpenHandler::Open() { eng::async::Forget(Run(this, false)); }

void LocationBuildingOpenHandler::ForceOpen() { eng::async::Forget(Run(this, true)); }

std::shared_ptr<BaseInterfaceState> LocationBuildingOpenHandler::CreateContext(const std::string& key) const {
    auto context =
        std::make_shared<BuildingInterfaceContext>(_cameraContextSwitchController, _planesController);
    context->Initialize(key, key);
    return context;
}

// Static, with the handler passed as a reference held in the coroutine's frame, because the
// handler's object may be destroyed while Run is suspended.
eng::async::Task<> LocationBuildingOpenHandler::Run(eng::ObjectRef<LocationBuildingOpenHandler> self,
                                                    bool force) {
    GameObjectIdentifier* identifier = self->Identifier();
    if (!identifier || !self->_interfaceContextHandler) co_return;
    const LockRelease release{TouchLocker::Lock(self.Get())};
    // The key and the stack are copied into the frame so that the steps after a wait need neither
    // the identifier nor the handler.
    const std::string key = identifier->Key();
    const std::shared_ptr<ILocationInterfaceContextHandler> stack = self->_interfaceContextHandler;
    const auto* open = dynamic_cast<const BuildingInterfaceContext*>(stack->LastState());
    if (!open) {
        auto enter = stack->Enter(self->CreateContext(key), true);
        co_await enter;
        co_return;
    }
    if (open->ContextKey == key) {
        if (force) co_return;
        auto close = stack->Close();
        co_await close;
        co_return;
    }
    if (!force) co_return;
    // Built before the close is awaited, since it needs self; after the wait only the frame's own
    // locals are used. The pointer to the open context is not read after the close either.
    const std::shared_ptr<BaseInterfaceState> next = self->CreateContext(key);
    auto close = stack->Close();
    co_await close;
    auto enter = stack->Enter(next, true);
    co_await enter;
}

} // namespace game
