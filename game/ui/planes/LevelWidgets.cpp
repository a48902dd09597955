/*
 * Keeps a panel's level text, level-dependent objects and power sliders in step with one building
 * entity. Initialize finds the entity through the building key of the panel model and subscribes
 * to its components; their values then lead to a redraw from the entity's present state or, for
 * the sliders, to a new share of power. Subscriptions live in disposable groups that are cleared
 * before new ones are made, so a widget can be initialized again for another building. The entity
 * is held as a raw pointer, so the groups must be cleared before it goes away.
 */
#include "game/ui/planes/LevelWidgets.h"

#include "engine/core/Format.h"
#include "engine/rx/CombineLatest.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {
namespace {

// Runs refresh on every value of the building's component of type T, the current one first.
template <typename T>
void Follow(BuildingEntity& building, eng::rx::CompositeDisposable& group,
            const std::function<void()>& refresh) {
    // The reactive component joins the group along with its subscription, so one Clear ends both.
    auto component = EntityExtensions::ReactiveComponent<T>(building);
    component->Value().Subscribe([refresh](const T*) { refresh(); }).AddTo(group);
    group.Add(component);
}

// Rests on the flag and on the mere presence of a maximum; the two numbers are not compared. A
// building at index 5 of 5 without the flag still shows "Lv.5", while the sliders below do compare
// index and maximum.
bool AtHighestLevel(const BuildingEntity& building) {
    return building.Has<MaxLevelComponent>() && building.Is<FullUpgradedComponent>();
}

} // namespace

// The cast tells whether the model names a building at all. A null config also casts to null, so
// it needs no check of its own.
BuildingEntity* PanelBuilding(IEcsContext* ecs, const IPanelModel* config) {
    const auto* building = dynamic_cast<const IBuildingIdProvidable*>(config);
    if (!building || !ecs) return nullptr;
    return GetEntityWithKey(BuildingContextOf(ecs->Contexts()), building->BuidlingID());
}

std::string BuildingLevelUIWidget::LevelText(const BuildingEntity& building) {
    if (!building.Has<UpgradeLevelComponent>()) return "";
    if (AtHighestLevel(building)) return MaxLevelText;
    return eng::Format(LevelPattern, building.Get<UpgradeLevelComponent>().Index);
}

void LevelFollowingWidget::Initialize(const IPanelModel* config) {
    BuildingEntity* building = PanelBuilding(_ecsContext.get(), config);
    if (!building) return;
    _disposable.Clear();
    // Set before subscribing, because Follow delivers the current value at once and refresh reads
    // this pointer.
    _buildingEntity = building;
    const std::function<void()> refresh = [this] {
        if (_buildingEntity) Refresh(*_buildingEntity);
    };
    Follow<UpgradeLevelComponent>(*building, _disposable, refresh);
    Follow<MaxLevelComponent>(*building, _disposable, refresh);
    Follow<FullUpgradedComponent>(*building, _disposable, refresh);
}

void BuildingLevelUIWidget::Refresh(const BuildingEntity& building) {
    eng::Text* text = label.Get();
    if (!text) return;
    const std::string shown = LevelText(building);
    // Each followed component can trigger a redraw at the start; comparing first keeps the label
    // from being written again with the same text.
    if (text->GetText() != shown) text->SetText(shown);
}

void VisibilityByLevelUIWidget::Refresh(const BuildingEntity& building) {
    // A building without levels counts as one at its highest level.
    const bool atMax = !building.Has<UpgradeLevelComponent>() || AtHighestLevel(building);
    for (const auto& object : visibleOnMaxLevel)
        if (eng::GameObject* o = object.Get()) o->SetActive(atMax);
    for (const auto& object : visibleOnNotMaxLevel)
        if (eng::GameObject* o = object.Get()) o->SetActive(!atMax);
}

void UpgradeProcessByPowerUIWidget::Initialize(const IPanelModel* config) {
    BuildingEntity* building = PanelBuilding(_ecsContext.get(), config);
    if (!building) return;
    // Also kills the slider tweens, so a rise begun for the previous building does not run on into
    // the display of the new one.
    Dispose();
    _entity = building;
    auto needed = EntityExtensions::ReactiveComponent<UpgradeByPowerComponent>(*building);
    needed->Value()
        .Subscribe([this](const UpgradeByPowerComponent* component) {
            if (component)
                StartHandle();
            else
                _localDisposable.Clear();
        })
        .AddTo(_disposable);
    _disposable.Add(needed);
}

void UpgradeProcessByPowerUIWidget::Dispose() {
    _localDisposable.Clear();
    _disposable.Clear();
    for (const auto& slider : {progressSlider, prefSlider})
        if (eng::Slider* s = slider.Get()) eng::tween::TweenManager::Current().Kill(s);
}

// Runs again for each needed-power component delivered, hence the clearing first: otherwise the
// earlier subscriptions would go on driving the sliders beside the new ones.
void UpgradeProcessByPowerUIWidget::StartHandle() {
    _localDisposable.Clear();
    if (!_entity) return;
    auto free = EntityExtensions::ReactiveComponent<FreePowerCountComponent>(*_entity);
    auto needed = EntityExtensions::ReactiveComponent<UpgradeByPowerComponent>(*_entity);
    auto level = EntityExtensions::ReactiveComponent<UpgradeLevelComponent>(*_entity);
    auto max = EntityExtensions::ReactiveComponent<MaxLevelComponent>(*_entity);
    _localDisposable.Add(free);
    _localDisposable.Add(needed);
    _disposable.Add(level);
    _disposable.Add(max);
    // Subscribed ahead of the sliders so that _atMax is known when a share reaches them. A missing
    // level or maximum counts as not at the top.
    eng::rx::CombineLatest(level->Value(), max->Value(),
                           [](const UpgradeLevelComponent* l, const MaxLevelComponent* m) {
                               return l && m && l->Index >= m->Index;
                           })
        .Subscribe([this](bool atMax) { _atMax = atMax; })
        .AddTo(_localDisposable);
    // With 30 power collected and 120 needed the share is 0.25. It is not capped here: 150 of 120
    // gives 1.25.
    const auto ratio =
        eng::rx::CombineLatest(free->Value(), needed->Value(),
                               [](const FreePowerCountComponent* f, const UpgradeByPowerComponent* n) {
                                   if (!f || !n || n->Value == 0) return 0.0f;
                                   return static_cast<float>(f->Value) / static_cast<float>(n->Value);
                               });
    _ratio = ratio;
    Drive(progressSlider.Get(), ProgressQuiet, ProgressTween);
    Drive(prefSlider.Get(), PrefQuiet, PrefTween);
}

void UpgradeProcessByPowerUIWidget::Drive(eng::Slider* slider, double quiet, float tween) {
    if (!slider || !_ratio) return;
    eng::ObjectRef<eng::Slider> target = slider;
    _ratio->Throttle(quiet)
        .Subscribe([this, target, tween](float value) {
            // A throttled value can arrive after the slider is gone, so the reference is resolved
            // anew each time.
            eng::Slider* s = target.Get();
            if (!s) return;
            const float goal = _atMax ? 1.0f : value;
            // A slider at 0.25 with goal 0.5 rises by tween; with goal 0.1 it is set at once. The
            // running tween is killed first so that two never write the same slider, and SetTarget
            // is what lets Kill find it here and in Dispose.
            if (s->Value() < goal) {
                eng::tween::TweenManager::Current().Kill(s);
                eng::tween::To(
                    [target](float v) {
                        if (eng::Slider* live = target.Get()) live->SetValue(v);
                    },
                    s->Value(), goal, tween)
                    ->SetTarget(s);
                return;
            }
            s->SetValue(goal);
        })
        .AddTo(_localDisposable);
}

} // namespace game
