#pragma once
// Opening a building: its open handler switches the location's interface into the building's
// context (camera on the building, its board and panel) or out of it again.
//
//   Open()       no building context on top: enter this building's (the map hidden); this
//                building's on top: close back to the map; another building's: nothing
//   ForceOpen()  no building context on top: enter this building's; another building's: close it,
//                then enter this one's; this building's: nothing
//
// Both hold the global touch lock while they run (released when they end, also on failure); a
// handler whose object has no identifier up its parents does nothing and takes no lock.
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"

namespace game {

class GameObjectIdentifier;

// Finds an object's identifier once: its own, else the first up its parents (inactive included).
class GameObjectIdentifierCache {
public:
    explicit GameObjectIdentifierCache(const eng::GameObject& object) : _object(&object) {}
    [[nodiscard]] GameObjectIdentifier* Identifier();

private:
    const eng::GameObject* _object;
    eng::ObjectRef<GameObjectIdentifier> _identifier;
};

class BaseBuildingOpenHandler : public eng::Component {
public:
    virtual void Open() = 0;
    virtual void ForceOpen() = 0;
    [[nodiscard]] GameObjectIdentifier* Identifier();

private:
    std::optional<GameObjectIdentifierCache> _cache;
};

class LocationBuildingOpenHandler final : public BaseBuildingOpenHandler {
public:
    using InjectMethod =
        eng::di::Deps<ILocationInterfaceContextHandler, ICameraContextSwitchController, IPlanesController>;
    void Construct(std::shared_ptr<ILocationInterfaceContextHandler> interfaceContextHandler,
                   std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController,
                   std::shared_ptr<IPlanesController> planesController);

    void Open() override;
    void ForceOpen() override;

private:
    static eng::async::Task<> Run(eng::ObjectRef<LocationBuildingOpenHandler> self, bool force);
    [[nodiscard]] std::shared_ptr<BaseInterfaceState> CreateContext(const std::string& key) const;

    std::shared_ptr<ILocationInterfaceContextHandler> _interfaceContextHandler;
    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::shared_ptr<IPlanesController> _planesController;
};

} // namespace game
