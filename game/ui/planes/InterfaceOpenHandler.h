#pragma once
// Acts on the building commands of the UI input bus while it is enabled:
//
//   "open-building" k        the open handler of building k toggles its context (Open)
//   "open-building-force" k  the open handler of building k makes its context current (ForceOpen)
//   "close-building" any     the location's interface goes back to the map
//
// A key that names no scene object, a building that is not visible (not built) or an object
// without a building handler or open handler ends the command without effect.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"

namespace game {

class LocationLinksProvider;

class InterfaceOpenHandler final : public eng::Component {
public:
    static constexpr const char* OpenBuildingEvent = "open-building";
    static constexpr const char* OpenBuildingForceEvent = "open-building-force";
    static constexpr const char* CloseBuildingEvent = "close-building";

    using InjectMethod = eng::di::Deps<ILocationInterfaceContextHandler, IEcsContext>;
    void Construct(std::shared_ptr<ILocationInterfaceContextHandler> locationInterfaceContextHandler,
                   std::shared_ptr<IEcsContext> ecsContext);

    void OpenBuildingContext(const std::string& buildingIdentifier) {
        OpenContext(buildingIdentifier, false);
    }
    void OpenBuildingContextForce(const std::string& buildingIdentifier) {
        OpenContext(buildingIdentifier, true);
    }
    void Close(const std::string& buildingIdentifier);

    eng::ObjectRef<LocationLinksProvider> linksProvider; // scene data

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { _disposable.Clear(); }
    void OnDestroy() override { _disposable.Dispose(); }

private:
    void Subscribe();
    void OpenContext(const std::string& buildingIdentifier, bool force);

    std::shared_ptr<ILocationInterfaceContextHandler> _locationInterfaceContextHandler;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::CompositeDisposable _disposable;
    bool _started = false;
};

} // namespace game
