#pragma once
// The stack of the location's interface contexts. A state entered with hidePrevious exits the
// states visible below it; they are entered again when it goes. The map state sits at the bottom
// from the end of the frame the handler is injected in, for the scene's life.
//
//   Enter(s, hide)  exits the visible states (top down, not awaited) when hiding, pushes s and
//                   awaits its OnEnter
//   Back()          pops the top (exited and disposed in the background); when it had hidden the
//                   states below, the new visible ones are entered again (bottom up, not awaited);
//                   a state that was never exited is not entered again
//   Close()         pops down to the bottom: the states down to the first hiding one are exited
//                   and disposed in the background, those below it (exited already) are dropped;
//                   when a hiding state went, the bottom state's OnEnter is awaited
//
// A state whose exit fails in the background is reported as one error line naming it; the stack
// goes on as if it had exited.
#include <memory>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"

namespace game {

class LocationInterfaceContextHandler final : public eng::Component, public ILocationInterfaceContextHandler {
public:
    struct Info {
        std::shared_ptr<BaseInterfaceState> state;
        bool hidePrevious = false;
    };

    using InjectMethod = eng::di::Deps<ICameraContextSwitchController>;
    void Construct(std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController);

    [[nodiscard]] BaseInterfaceState* LastState() const override;
    eng::async::Task<BaseInterfaceState*> Enter(std::shared_ptr<BaseInterfaceState> state,
                                                bool hidePrevious) override;
    eng::async::Task<BaseInterfaceState*> Back() override;
    eng::async::Task<> Close() override;

    [[nodiscard]] const std::vector<Info>& States() const { return _states; }

private:
    static eng::async::Task<> EnterMap(eng::ObjectRef<LocationInterfaceContextHandler> self);
    // The index of the topmost entry (above the bottom, at most count - 1 - offset) that hides
    // the entries below it; -1 when none does.
    [[nodiscard]] int FindLastAffectedByHideIndex(int offset) const;
    static eng::async::Task<> CloseAndDispose(std::shared_ptr<BaseInterfaceState> state, bool dispose);

    std::shared_ptr<ICameraContextSwitchController> _cameraContextSwitchController;
    std::vector<Info> _states;
};

} // namespace game
