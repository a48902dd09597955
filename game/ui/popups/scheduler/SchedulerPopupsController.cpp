/*
 * Builds the dial when the popup starts to show, then lets one stream of values, the location's
 * time factor, drive the hand, the clock text and the highlight. Spawn splits a phase's minutes
 * into hours and minutes, and the wedge turns them back into a fill share and rotations. The wedge
 * pointers stay in _spawned from FillElements until OnHidden, and each time update walks that
 * list.
 */
#include "game/ui/popups/scheduler/SchedulerPopupsController.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/extensions/ReactiveComponent.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

namespace {

constexpr int MinutesOfDay = 1440;

// The hour of the day of a minute that may pass midnight.
int HourOfDay(int minute) { return minute / 60 - (minute / MinutesOfDay) * 24; }

} // namespace

// A quarter of the day, 0.25, gives -90 degrees; the clamp stops the hand or a wedge from turning
// past a full circle.
eng::Quaternion DialAngle(float fraction) {
    return eng::Quaternion::Euler(0, 0, -360 * std::clamp(fraction, 0.0f, 1.0f));
}

// ---- wedge --------------------------------------------------------------------------------------

void SchedulePopup_Interval::Awake() {
    _selection = _isActual.Subscribe([this](bool actual) {
        for (eng::GameObject* object : actualRoot)
            if (object) object->SetActive(actual);
        for (eng::GameObject* object : notActualRoot)
            if (object) object->SetActive(!actual);
    });
}

// Phase types are combined as bits: an icon is on when it shares at least one bit with the phase,
// and an entry of None stays off.
void SchedulePopup_Interval::Apply(MainSchedulePhaseTypes currentType) {
    if (currentType == initialType) return;
    for (const Data& entry : data)
        if (entry.root) entry.root->SetActive((currentType & entry.type) != MainSchedulePhaseTypes::None);
}

void SchedulePopup_Interval::Apply(int hourStart, int minutesStart, int hoursEnd, int minutesEnd) {
    minHours = hourStart;
    maxHours = hoursEnd;
    const int start = std::clamp(minutesStart, 0, 60) + 60 * std::clamp(hourStart, 0, 24);
    const int end = std::clamp(minutesEnd, 0, 60) + 60 * std::clamp(hoursEnd, 0, 24);
    int length = end - start;
    // An end before the start means the wedge crosses midnight. From 22:00 to 6:00 the minutes are
    // 1320 and 360, so -960 becomes 480: a third of the dial, turned to -330 degrees.
    if (end < start) length += MinutesOfDay;
    const float share = static_cast<float>(std::abs(length)) / MinutesOfDay;
    if (currentIndicator) currentIndicator->SetFillAmount(share);
    transform().SetLocalRotation(DialAngle(static_cast<float>(start) / MinutesOfDay));
    if (iconParentRoot) iconParentRoot->transform().SetLocalRotation(DialAngle(share * 0.5f));
    // Sets the world rotation, so the icon stays upright; it has to come after the wedge and the
    // icon's parent have turned.
    if (iconRoot) iconRoot->transform().SetRotation(eng::Quaternion::Identity());
    for (eng::GameObject* left : leftElements)
        if (left) left->transform().SetLocalRotation(eng::Quaternion::Identity());
    for (eng::GameObject* right : rightElements)
        if (right) right->transform().SetLocalRotation(DialAngle(share));
}

// The end hour is excluded, so adjoining phases are not both lit. With 22 to 6, the last line
// accepts minutes from 1320 on or below 360. Equal hours match nothing, while the whole day,
// stored as 0 to 24, matches every minute from 0 to 1439.
bool SchedulePopup_Interval::IsInRange(int minute) const {
    if (minHours == maxHours) return false;
    if (minHours < maxHours) return minHours * 60 <= minute && minute < maxHours * 60;
    return minute >= minHours * 60 || minute < maxHours * 60;
}

// ---- popup --------------------------------------------------------------------------------------

void SchedulerPopupsController::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                          std::shared_ptr<IEcsContext> ecsContext,
                                          std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _locationConfig = std::move(locationConfig);
    _ecsContext = std::move(ecsContext);
    _assets = std::move(assets);
}

void SchedulerPopupsController::FillElements() {
    const MainScheduleConfigSO* schedule = _locationConfig ? _locationConfig->MainScheduleConfig() : nullptr;
    std::vector<DataInside> entries;
    if (schedule)
        for (const MainSchedulePhaseConfig& phase : schedule->phases)
            entries.push_back({phase.phase, phase.minuteStart, phase.minuteEnd});
    if (entries.empty()) return;
    // A single phase is the whole day; joining it with itself would leave nothing to draw.
    const bool wholeDay = entries.size() == 1;
    // Sleep at 0 to 360 and again at 1320 to 1440 becomes one entry from 1320 to 1800. The last
    // entry is then dropped, so the night is not drawn twice.
    if (!wholeDay && entries.front().Phase == entries.back().Phase) {
        entries.front().StartMinute = entries.back().StartMinute;
        entries.front().EndMinute += MinutesOfDay;
        entries.pop_back();
    }
    // Two passes rather than one, so that every back wedge is created before the first front
    // wedge.
    for (const DataInside& entry : entries)
        Spawn(backWedgeTemplate, entry, wholeDay);
    for (const DataInside& entry : entries)
        Spawn(frontWedgeTemplate, entry, wholeDay);
}

void SchedulerPopupsController::Spawn(const std::string& wedgeTemplate, const DataInside& entry,
                                      bool wholeDay) {
    eng::GameObject* object = _assets ? _assets->Instantiate(wedgeTemplate, elementsRoot) : nullptr;
    auto* wedge = object ? object->GetComponent<SchedulePopup_Interval>() : nullptr;
    // An object without the wedge component is destroyed here, because OnHidden only cleans up
    // what is in _spawned.
    if (!wedge) {
        if (object) eng::Destroy(object);
        return;
    }
    _spawned.push_back(wedge);
    wedge->Apply(entry.Phase);
    // The whole day skips HourOfDay, which would fold 24 to 0 and leave a wedge of zero length.
    if (wholeDay) {
        wedge->Apply(0, 0, 24, 0);
        return;
    }
    wedge->Apply(HourOfDay(entry.StartMinute), entry.StartMinute % 60, HourOfDay(entry.EndMinute),
                 entry.EndMinute % 60);
}

void SchedulerPopupsController::OnTimeOfDay(float value) {
    const int minute = static_cast<int>(value * 24 * 60);
    for (SchedulePopup_Interval* wedge : _spawned)
        wedge->AffectSelection(wedge->IsInRange(minute));
    if (arrowRoot) arrowRoot->transform().SetLocalRotation(DialAngle(value));
    const float m = std::clamp(value, 0.0f, 1.0f) * MinutesOfDay;
    // A value of 1 gives 1440 minutes, hour 24, which the remainder shows as 00:00; 0.75 shows
    // 18:00.
    const int hours = static_cast<int>(m / 60) % 24;
    const int minutes = static_cast<int>(m) % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    PopupSteps::SetText(timerLabel, text);
}

// The wedges come first, so that the first time value already finds them to highlight. Without a
// location they are still drawn, but the hand and the text are not updated.
void SchedulerPopupsController::OnShowing(bool) {
    FillElements();
    LocationEntity* location =
        _ecsContext ? LocationContextOf(_ecsContext->Contexts()).GetLocationEntity() : nullptr;
    if (location) {
        auto factor = EntityExtensions::ReactiveComponent<LocationFactorComponent>(*location);
        factor->Value()
            .Subscribe([this](const LocationFactorComponent* c) {
                if (c) OnTimeOfDay(c->Value);
            })
            .AddTo(_disposable);
        _disposable.Add(factor);
    }
}

// Emptying the list after destroying the wedges keeps a later time update or showing from touching
// dead pointers.
void SchedulerPopupsController::OnHidden(bool) {
    for (SchedulePopup_Interval* wedge : _spawned)
        eng::Destroy(&wedge->gameObject());
    _spawned.clear();
}

// ---- opener -------------------------------------------------------------------------------------

void SchedulerPopupHandler::Listen(eng::rx::CompositeDisposable& group) {
    ShowOn<SchedulerPopupsController>(group, Command, PopupType::SchedulerPopup);
}

} // namespace game
