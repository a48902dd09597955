#pragma once
// The opener of the build popup on a building place: a tap on the place (one that does not end a
// drag) sends "open-build-popup" with the building's key on the UI input bus while the building is
// not built. It waits for its building entity, then follows the building's Visible flag and
// removes its own object as soon as the building stands, so a tap on a built building sends
// nothing.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "game/ecs/context/IEcsContext.h"

namespace game {

class Button;

class BuildBuildingPopupOpenHandler final : public eng::Component, public eng::IPointerClickHandler {
public:
    static constexpr const char* OpenBuildPopupEvent = "open-build-popup";

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

    void OnPointerClick(eng::PointerEventData& data) override { OnProcessEvent(data); }
    // A tap on the place bound in the scene: a pointer event that is not a drag.
    void OnProcessEvent(eng::PointerEventData& data);
    void Process();

    // Set on the scene object.
    std::string buildID;
    bool byButton = false;
    Button* button = nullptr;

protected:
    void Start() override;
    void OnDestroy() override { _disposable.Clear(); }

private:
    eng::async::Task<> Check();

    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::CompositeDisposable _disposable;
    bool _checking = false;
};

} // namespace game
