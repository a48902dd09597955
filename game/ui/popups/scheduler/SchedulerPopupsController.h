#pragma once
// The day schedule popup: the location's day as a dial of 24 hours, one wedge per phase of the
// location's schedule (work, eat, sleep, expedition), a hand at the current time of day, the time
// as text and the wedges of the current phase highlighted. Every phase gets a back wedge and a
// front wedge; a phase split over midnight (the same phase first and last) is drawn as one wedge,
// a schedule of one phase as the whole day, and a schedule without phases draws no wedge.
// Opened by SchedulerPopupHandler on "open-scheduler-popup", which the HUD's clock sends.
//
// Angles on the dial: a fraction f of the day is a clockwise turn of 360 x f (a rotation of
// -360 x f about the axis facing the viewer), f clamped to 0..1.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/MainSchedulePhaseTypes.h"
#include "game/gui/popups/BasePopup.h"
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace eng {
class Image;
class Text;
class Transform;
} // namespace eng

namespace game {

class Button;

// The rotation that turns the dial's zero direction to the fraction of the day.
[[nodiscard]] eng::Quaternion DialAngle(float fraction);

class SchedulePopup_Interval final : public eng::Component {
public:
    struct Data {
        MainSchedulePhaseTypes type = MainSchedulePhaseTypes::None;
        eng::GameObject* root = nullptr;
    };

    // The phase icons: unchanged when the phase is the template's own.
    void Apply(MainSchedulePhaseTypes currentType);
    // The wedge's geometry from its start and end (hours of the day, minutes of the hour).
    void Apply(int hourStart, int minutesStart, int hoursEnd, int minutesEnd);
    void Apply() { Apply(minHours, 0, maxHours, 0); }
    void AffectSelection(bool isActive) { _isActual.SetValue(isActive); }
    // On whole hours: the phase's minutes do not count for the highlight.
    [[nodiscard]] bool IsInRange(int minute) const;
    [[nodiscard]] bool IsActual() const { return _isActual.Value(); }

    [[nodiscard]] float MinFactor() const { return static_cast<float>(minHours) / 24; }
    [[nodiscard]] float MaxFactor() const { return static_cast<float>(maxHours) / 24; }

    int minHours = 0;
    int maxHours = 0;
    // Set on the template.
    eng::Image* currentIndicator = nullptr;
    eng::GameObject* iconRoot = nullptr;
    eng::GameObject* iconParentRoot = nullptr;
    std::vector<eng::GameObject*> actualRoot;
    std::vector<eng::GameObject*> notActualRoot;
    MainSchedulePhaseTypes initialType = MainSchedulePhaseTypes::None;
    std::vector<eng::GameObject*> leftElements;
    std::vector<eng::GameObject*> rightElements;
    std::vector<Data> data;

protected:
    void Awake() override;
    void OnDestroy() override { _selection.Dispose(); }

private:
    eng::rx::ReactiveProperty<bool> _isActual{false};
    eng::rx::Subscription _selection;
};

class SchedulerPopupsController final : public BasePopup {
public:
    struct DataInside {
        MainSchedulePhaseTypes Phase = MainSchedulePhaseTypes::None;
        int StartMinute = 0;
        int EndMinute = 0; // may pass 1440 for a phase over midnight
    };

    using InjectMethod = eng::di::Deps<const LocationConfig, IEcsContext, eng::assets::AssetDatabase>;
    void Construct(std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<IEcsContext> ecsContext,
                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    // The wedges of the current showing, back wedges first.
    [[nodiscard]] const std::vector<SchedulePopup_Interval*>& Spawned() const { return _spawned; }
    [[nodiscard]] Button* CloseButton() const { return closeButton; }

    // Set on the template.
    std::string frontWedgeTemplate;
    std::string backWedgeTemplate;
    eng::GameObject* elementsRoot = nullptr;
    eng::GameObject* arrowRoot = nullptr;
    eng::Text* timerLabel = nullptr;

protected:
    void OnShowing(bool isImmediately) override;
    void OnHidden(bool isImmediately) override;

private:
    void FillElements();
    void Spawn(const std::string& wedgeTemplate, const DataInside& entry, bool wholeDay);
    void OnTimeOfDay(float value);

    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::vector<SchedulePopup_Interval*> _spawned;
};

// Opens the day schedule popup on "open-scheduler-popup".
class SchedulerPopupHandler final : public PopupOpenHandler {
public:
    static constexpr const char* Command = "open-scheduler-popup";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;
};

} // namespace game
