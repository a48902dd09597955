/*
 * Turns component changes on building entities into additions and removals in one reactive list of
 * keys. Initialize passes existing and later created buildings to HandleBuilding, which attaches
 * the same callback to four components. The callback ignores the changed value: Judge rereads the
 * entity, resolves its board chain if it has one, and adds or removes the resulting key.
 */
#include "game/meta/allowance/AllowedToHasOrdersListProvider.h"

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/entities/BuildingEntity.h"
#include "game/ecs/extensions/EntityExtensions.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {
namespace {

// Re-judges the building on every change of the component.
template <class C, class F>
void Watch(BuildingEntity& building, eng::rx::CompositeDisposable& group, F judge) {
    // The group receives both the subscription and the reactive component, so disposing the group
    // ends the two together.
    auto component = EntityExtensions::ReactiveComponent<C>(building);
    component->Value().Subscribe([judge](const C*) { judge(); }).AddTo(group);
    group.Add(component);
}

// The flag alone is not enough: a building without an upgrade level never counts as fully upgraded
// here.
bool FullUpgraded(const BuildingEntity& building) {
    return building.Has<UpgradeLevelComponent>() && building.Is<FullUpgradedComponent>();
}

} // namespace

AllowedToHasOrdersListProvider::AllowedToHasOrdersListProvider(std::shared_ptr<IEcsContext> ecsContext)
    : _ecsContext(std::move(ecsContext)) {}

void AllowedToHasOrdersListProvider::Initialize() {
    BuildingContext& buildings = BuildingContextOf(_ecsContext->Contexts());
    for (BuildingEntity* building : buildings.GetEntities())
        HandleBuilding(*building);
    _created = buildings.OnEntityCreated.Connect([this](eng::ecs::Context&, eng::ecs::Entity& entity) {
        HandleBuilding(static_cast<BuildingEntity&>(entity));
    });
}

void AllowedToHasOrdersListProvider::HandleBuilding(BuildingEntity& building) {
    // A building reported after disposal must not add watches to a group that has already been
    // disposed.
    if (_disposed) return;
    BuildingEntity* entity = &building;
    // Captures raw pointers to this provider and the entity, so the watches must end before either
    // goes away.
    const auto judge = [this, entity] { Judge(*entity); };
    // A new entity has no components yet: its key comes after its creation.
    Watch<KeyComponent>(building, _disposable, judge);
    Watch<Visible>(building, _disposable, judge);
    Watch<FullUpgradedComponent>(building, _disposable, judge);
    Watch<AllowedUpgrade>(building, _disposable, judge);
}

void AllowedToHasOrdersListProvider::Judge(BuildingEntity& building) {
    // Without a key there is nothing to list; the watch on KeyComponent brings the building back
    // here once it gets one.
    if (!building.IsEnabled() || !building.Has<KeyComponent>()) return;
    const std::string& key = building.Get<KeyComponent>().Value;
    if (!building.Is<Visible>()) {
        Add(key);
        return;
    }
    const bool allowed = building.Is<AllowedUpgrade>();
    BuildingEntity* subject = &building;
    std::string listed = key;
    if (building.Has<BoardKeyComponent>()) {
        const std::vector<std::string> chain =
            FindLastBuildingWithSameBoardKey(building.Get<BoardKeyComponent>().Key);
        // A board whose buildings all follow another has no chain: the building stands for itself.
        if (!chain.empty()) {
            // Example: A is first on the board and B, visible and below its last level, follows
            // it. The chain is [A, B], so B is judged but A is the key that is added or removed.
            listed = chain.front();
            subject = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), chain.back());
        }
    }
    // A follower listed under its own key while it was hidden is judged with its chain now.
    if (listed != key) Remove(key);
    // The upgrade flag comes from the building that changed, while visibility and level come from
    // the chain's last member. A chain key that finds no entity is listed too.
    if (!subject || !subject->Is<Visible>() || FullUpgraded(*subject) || allowed)
        Add(listed);
    else
        Remove(listed);
}

std::vector<std::string>
AllowedToHasOrdersListProvider::FindLastBuildingWithSameBoardKey(const std::string& boardKey) const {
    const std::vector<BuildingEntity*> board =
        GetEntitiesWithBoardKey(BuildingContextOf(_ecsContext->Contexts()), boardKey).ToVector();
    const BuildingEntity* first = nullptr;
    for (const BuildingEntity* building : board)
        if (!building->Has<BuildingOrderReferenceComponent>()) {
            first = building;
            break;
        }
    if (!first || !first->Has<KeyComponent>()) return {};
    const std::string& firstKey = first->Get<KeyComponent>().Value;
    std::vector<std::string> keys{firstKey};
    for (const BuildingEntity* building : board) {
        // Followers that fail these tests are left out, so with none remaining the first building
        // is both front and back of the chain and is judged itself.
        if (building == first || !building->Has<KeyComponent>() || !building->Is<Visible>()) continue;
        if (!building->Has<BuildingOrderReferenceComponent>() ||
            building->Get<BuildingOrderReferenceComponent>().Key != firstKey)
            continue;
        if (!building->Has<MaxLevelComponent>() || building->Is<FullUpgradedComponent>()) continue;
        keys.push_back(building->Get<KeyComponent>().Value);
    }
    return keys;
}

void AllowedToHasOrdersListProvider::Add(const std::string& key) {
    // Judge runs many times for the same state, so this check keeps the list free of duplicates
    // and spares watchers repeated additions.
    if (!_buildingKeys.Contains(key)) _buildingKeys.Add(key);
}

void AllowedToHasOrdersListProvider::Remove(const std::string& key) { _buildingKeys.Remove(key); }

void AllowedToHasOrdersListProvider::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Both sources of judgements are cut before the list is cleared, so nothing fills it again.
    _created.Disconnect();
    _disposable.Dispose();
    _buildingKeys.Clear();
}

} // namespace game
