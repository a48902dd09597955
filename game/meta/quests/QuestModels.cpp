/*
 * Turns colonist counts, building levels, resource amounts and expedition starts into quest
 * progress. Each Configure sets its target and then lets ConfigureBase load the stored progress;
 * SubscribeToEvents relies on both, since it returns at once for a quest already at its target.
 * The subscriptions capture the model as a plain pointer and are kept in Subscribes, so clearing
 * that set ends the tracking. The colonist and building kinds mirror an absolute value and pass
 * IncreaseProgress the difference, while the other two pass what was gained.
 */
#include "game/meta/quests/QuestModels.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/Serializer.h"
#include "engine/rx/Operators.h"
#include "engine/rx/Sources.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/extensions/ReactiveComponent.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

namespace {

constexpr double PollSeconds = 1.0;

// The whole part of a progress, toward zero.
int Whole(float progress) { return static_cast<int>(std::trunc(progress)); }

// A number of the TaskModel; a configuration fault (another form) is one error line and 0.
float Number(const eng::json::Json* variant, const std::string& id) {
    if (variant && variant->is_number()) return variant->get<float>();
    // A null variant ends here as well. The 0 becomes the target, and with a stored progress of 0
    // the test 0 <= 0 already counts as completed, so nothing is tracked.
    eng::Log::Error("Quest {0}: its task model is not a number", id);
    return 0;
}

template <typename T> T Record(const eng::json::Json* variant, const std::string& id) {
    // Unlike in Number, a null variant is not logged: the record keeps its defaults, an empty id
    // and a target of 0.
    if (!variant) return T{};
    auto read = eng::json::FromJson<T>(*variant);
    if (read) return std::move(read).Value();
    eng::Log::Error("Quest {0}: its task model cannot be read ({1})", id, read.Error());
    return T{};
}

} // namespace

// ---- colonists ------------------------------------------------------------------------------------

void ColonistQuestModel::Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant,
                                   std::string id, std::string description, int orderNumber) {
    // Read before the next call, which moves id away while Number still needs it for its error
    // line.
    TargetProgress = Number(questVariant, id);
    ConfigureBase(rewardVariant, std::move(id), std::move(description), orderNumber);
}

void ColonistQuestModel::SubscribeToEvents() {
    if (IsCompleted()) return;
    eng::rx::Interval(PollSeconds).Subscribe([this](const int64_t&) { Recount(); }).AddTo(Subscribes);
}

void ColonistQuestModel::Recount() {
    if (!_ecsContext) return;
    // Colonists on both sides: the progress is the number of colonists, written only when it moves.
    const auto colonists = static_cast<int>(ColonistsContextOf(_ecsContext->Contexts()).GetEntities().size());
    // The difference may be negative: a progress of 5 gets +2 for 7 colonists and -2 for 3, so
    // this kind can fall back. An unchanged count causes no write.
    if (colonists != Whole(Progress.Value()))
        IncreaseProgress(static_cast<float>(colonists) - Progress.Value());
}

// ---- building level ---------------------------------------------------------------------------------

BuildingEntity* BuildingLevelQuestModel::FindBuilding() const {
    // Both callers take null as "no such building" and start no level tracking on it.
    if (!_ecsContext) return nullptr;
    return GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), BuildingId);
}

void BuildingLevelQuestModel::FollowLevel(BuildingEntity& building) {
    auto level = std::make_shared<ReactiveComponent<UpgradeLevelComponent>>(building);
    level->Value()
        .Subscribe([this](const UpgradeLevelComponent* const& component) {
            if (!component) return;
            // Only a higher level counts: at progress 1 an index of 3 adds 2, while an index of 0
            // or 1 changes nothing, so a lower level does not undo progress.
            if (component->Index > Whole(Progress.Value()))
                IncreaseProgress(static_cast<float>(component->Index) - Progress.Value());
        })
        .AddTo(Subscribes);
    // The wrapper is a local object, so it is stored beside its subscription to live as long as
    // the tracking does.
    Subscribes.Add(level);
}

void BuildQuestModel::Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant,
                                std::string id, std::string description, int orderNumber) {
    // Borrows the upgrade kind's record for its BuildingId alone. With the target fixed at 1, a
    // building whose level index is still 0 does not complete the quest; index 1 or above does.
    BuildingId = Record<UpgradeQuestModel::QuestModel>(questVariant, id).BuildingId;
    TargetProgress = 1;
    ConfigureBase(rewardVariant, std::move(id), std::move(description), orderNumber);
}

void BuildQuestModel::SubscribeToEvents() {
    if (IsCompleted()) return;
    eng::rx::Interval(PollSeconds).Subscribe([this](const int64_t&) { Poll(); }).AddTo(Subscribes);
}

void BuildQuestModel::Poll() {
    BuildingEntity* building = FindBuilding();
    if (!building) return;
    // Has to come before FollowLevel, which adds to the same set: clearing afterwards would drop
    // the level subscription too.
    Subscribes.Clear(); // the polling ends
    FollowLevel(*building);
}

void UpgradeQuestModel::Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant,
                                  std::string id, std::string description, int orderNumber) {
    const QuestModel model = Record<QuestModel>(questVariant, id);
    BuildingId = model.BuildingId;
    TargetProgress = model.TargetLevel;
    ConfigureBase(rewardVariant, std::move(id), std::move(description), orderNumber);
}

void UpgradeQuestModel::SubscribeToEvents() {
    if (IsCompleted()) return;
    if (BuildingEntity* building = FindBuilding()) FollowLevel(*building);
}

// ---- resources --------------------------------------------------------------------------------------

void ResourcesQuestModel::Configure(const eng::json::Json* questVariant, const eng::json::Json* rewardVariant,
                                    std::string id, std::string description, int orderNumber) {
    const QuestModel model = Record<QuestModel>(questVariant, id);
    ResourceId = model.ResourceId;
    TargetProgress = model.Count;
    ConfigureBase(rewardVariant, std::move(id), std::move(description), orderNumber);
}

float ResourcesQuestModel::Total() const {
    float total = 0;
    if (!_ecsContext) return total;
    for (const ResourcesBufferEntity* buffer :
         GetEntitiesWithResourceKey(ResourcesBufferContextOf(_ecsContext->Contexts()), ResourceId))
        if (buffer->Has<ResourcesCountComponent>())
            total += static_cast<float>(buffer->Get<ResourcesCountComponent>().Value);
    return total;
}

void ResourcesQuestModel::SubscribeToEvents() {
    if (IsCompleted() || !_ecsContext) return;
    // Taken before the buffers are followed, so what they already hold is the starting point and
    // earns no progress.
    _lastResourcesCount = Total();
    for (ResourcesBufferEntity* buffer :
         GetEntitiesWithResourceKey(ResourcesBufferContextOf(_ecsContext->Contexts()), ResourceId)) {
        // One wrapper per buffer, kept in Subscribes with its subscription. Skip(1) passes over
        // the value present at subscription, leaving later changes to trigger a new total.
        auto count = std::make_shared<ReactiveComponent<ResourcesCountComponent>>(*buffer);
        count->Value()
            .AsObservable()
            .Skip(1)
            .Subscribe([this](const ResourcesCountComponent* const& component) {
                if (component) OnAmountChanged();
            })
            .AddTo(Subscribes);
        Subscribes.Add(count);
    }
}

void ResourcesQuestModel::OnAmountChanged() {
    const float total = Total();
    // From a base of 10, a total of 14 adds 4; a fall to 6 adds nothing but becomes the new base,
    // so a later 9 adds 3. Were the base kept at 14, that last gain would be lost.
    const float rise = total - _lastResourcesCount;
    _lastResourcesCount = total;
    if (rise > 0) IncreaseProgress(rise);
}

// ---- expeditions ------------------------------------------------------------------------------------

void ExpeditionQuestModel::Configure(const eng::json::Json* questVariant,
                                     const eng::json::Json* rewardVariant, std::string id,
                                     std::string description, int orderNumber) {
    TargetProgress = Number(questVariant, id);
    ConfigureBase(rewardVariant, std::move(id), std::move(description), orderNumber);
}

void ExpeditionQuestModel::SubscribeToEvents() {
    if (IsCompleted() || !_expeditionService) return;
    // Skip(1) drops the start time the property already holds, which would otherwise count as a
    // new expedition each time tracking begins.
    _expeditionService->ExpeditionStart()
        .AsObservable()
        .Skip(1)
        .Subscribe([this](const eng::DateTime&) { IncreaseProgress(1); })
        .AddTo(Subscribes);
}

} // namespace game
