#pragma once
// Stand-ins of the scene for the behaviour tests: a bed view over two scene objects, and a day
// schedule whose phase the test sets.
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game::test {

// A bed of the scene: where the colonist stands beside it and where it lies.
class SceneBed final : public IBedView {
public:
    SceneBed(eng::GameObject& stand, eng::GameObject& sleep)
        : _stand(&stand.transform()), _sleep(&sleep.transform()) {}
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return _none;
    }
    [[nodiscard]] eng::Transform* StandTransform() const override { return _stand; }
    [[nodiscard]] eng::Transform* SleepTransform() const override { return _sleep; }

private:
    eng::Transform* _stand;
    eng::Transform* _sleep;
    std::vector<IElementVisibilityHandler*> _none;
};

class TestSchedule final : public IMainScheduleService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<MainSchedulePhaseTypes>&
    CurrentPhaseType() const override {
        return phase;
    }
    [[nodiscard]] int GetNextPhaseTime() override { return nextPhaseTime; }
    eng::rx::ReactiveProperty<MainSchedulePhaseTypes> phase{MainSchedulePhaseTypes::None};
    int nextPhaseTime = 0;
};

} // namespace game::test
