#pragma once
// The day schedule of the location: follows the in-game clock and tells the phase it is in, from
// the schedule asset that the location entity carries (MainScheduleConfigComponent).
//
// - The minute of the day is the clock's whole hour x 60, so phases change only on a whole hour (a
//   phase from 06:30 is entered at 07:00).
// - The current phase is that of the first configured phase, in list order, whose range holds the
//   minute; an hour that no phase holds, and a location without a schedule, give None.
// - The asset is looked up on the location entity until found, then kept.
// - The phase is worked out at construction and again for every time the clock publishes; its
//   watchers hear of changes only. Dispose ends the clock subscription; the phase keeps its value.
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/ILocationTimeService.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game {

class MainScheduleService final : public IMainScheduleService, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<ILocationTimeService, IEcsContext>;

    MainScheduleService(std::shared_ptr<ILocationTimeService> locationTimeService,
                        std::shared_ptr<IEcsContext> ecsContext);
    ~MainScheduleService() override;

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<MainSchedulePhaseTypes>&
    CurrentPhaseType() const override {
        return _currrentPhaseType;
    }
    [[nodiscard]] int GetNextPhaseTime() override;
    void Dispose() override;

    [[nodiscard]] MainSchedulePhaseTypes GetCurrentPhaseType(const eng::DateTime& time);

private:
    [[nodiscard]] const MainScheduleConfigSO* Schedule();
    [[nodiscard]] static float MinuteOfDay(const eng::DateTime& time);

    std::shared_ptr<ILocationTimeService> _locationTimeService;
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::CompositeDisposable _disposable;
    std::shared_ptr<const MainScheduleConfigSO> _mainScheduleConfigSO;
    eng::rx::ReactiveProperty<MainSchedulePhaseTypes> _currrentPhaseType;
};

} // namespace game
