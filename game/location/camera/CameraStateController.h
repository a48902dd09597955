#pragma once
// Which of the location's two virtual cameras is live: the world camera the player drags over the
// settlement (`World`), or the context camera framing one building (`Build`). It also allows the
// camera drag only while no popup is shown and the input is not locked.
//
//   FocusOnWorld   the world camera takes the context camera's place, its drag controller on;
//                  priorities context 0, world 100 (also run when the controller starts)
//   FocusOnBuild   drag controller off, priorities context 100, world 0; the context camera looks
//                  at the building from its direction handler, or from 45 degrees about X and Y
//                  when it has none; a key that names no scene object keeps the previous target
//
// The cameras are found by their scene keys through the links provider on first use.
#include <memory>
#include <set>
#include <string>

#include "engine/di/Deps.h"
#include "engine/render/VirtualCamera.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/location/camera/CameraState.h"

namespace game {

class LocationLinksProvider;

class CameraStateController final : public eng::Component {
public:
    static constexpr int LivePriority = 100;
    static constexpr int IdlePriority = 0;
    static constexpr float DefaultAngle = 45;

    using InjectMethod = eng::di::Deps<ILocationLinksProvider, IEventBusesProvider>;
    void Construct(std::shared_ptr<ILocationLinksProvider> linksProvider,
                   std::shared_ptr<IEventBusesProvider> eventBusesProvider);

    void FocusOnWorld();
    void FocusOnBuild(const std::string& key);

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<CameraState>& CurrentState() const {
        return _currentState;
    }
    // True while neither a popup nor the input lock holds the drag back.
    [[nodiscard]] bool DragAllowed() const {
        return !_isLockedByController.Value() && !_isLockedByPopups.Value();
    }

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<LocationLinksProvider> provider;    // finds the buildings
    eng::ObjectRef<eng::Component> cameraInputTouches; // on exactly while dragging is allowed
    std::string locationCamera;                        // key of the world virtual camera's object
    std::string buildingCamera;                        // key of the context virtual camera's object
    eng::ObjectRef<eng::Component> cameraController;   // the world camera's drag controller

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    [[nodiscard]] eng::VirtualCamera* Find(const std::string& key) const;
    [[nodiscard]] eng::VirtualCamera* WorldCamera();
    [[nodiscard]] eng::VirtualCamera* ContextCamera();
    void ApplyDragPermission();

    std::shared_ptr<ILocationLinksProvider> _linksProvider;
    eng::ObjectRef<eng::VirtualCamera> _worldCamera;
    eng::ObjectRef<eng::VirtualCamera> _contextCamera;
    eng::rx::ReactiveProperty<CameraState> _currentState{CameraState::World};
    eng::rx::ReactiveProperty<bool> _isLockedByController{false};
    eng::rx::ReactiveProperty<bool> _isLockedByPopups{false};
    std::set<const void*> _shownPopups;
    eng::rx::CompositeDisposable _subscriptions;
};

} // namespace game
