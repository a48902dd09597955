/*
 * Group events become two kinds of marks, single colonist ids and one flag for a full redo, which
 * the owner collects once per run. The constructor subscribes to the status flags and the affector
 * table, and owners add groups of their own through Watch. A run asks TakeAll first and goes on to
 * TakeColonists only when that returned false.
 */
#include "game/ecs/systems/colonists/AffectorChanges.h"

#include <algorithm>

#include "game/ecs/contexts/Contexts.h"

namespace game {

// The handlers capture this, so the object must stay at its address while connected.
AffectorChanges::AffectorChanges(Contexts& contexts, int table) {
    using Status = ColonistsStatusComponentsLookup;
    for (const int flag : {Status::FrozenStatus, Status::StarvingStatus, Status::CriticalStarvingStatus})
        Watch(contexts.colonistsStatus.GetGroup(ColonistsStatusMatcher::AllOf({flag})),
              [this](eng::ecs::Entity& entity, int, void*) {
                  const auto& status = static_cast<const ColonistsStatusEntity&>(entity);
                  if (status.Has<LinkedColonistIdComponent>())
                      MarkColonist(status.Get<LinkedColonistIdComponent>().Value);
              });
    Watch(contexts.colonistsAffectors.GetGroup(ColonistsAffectorsMatcher::AllOf(
              {ColonistsAffectorsComponentsLookup::LinkedColonistId, table})),
          [this](eng::ecs::Entity&, int, void*) { MarkAll(); });
}

void AffectorChanges::Watch(eng::ecs::Group& group,
                            std::function<void(eng::ecs::Entity&, int, void*)> heard) {
    _connections.push_back(
        group.OnEntityAdded.Connect([heard](eng::ecs::Group&, eng::ecs::Entity& entity, int index,
                                            void* component) { heard(entity, index, component); }));
    _connections.push_back(group.OnEntityRemoved.Connect(
        [heard = std::move(heard)](eng::ecs::Group&, eng::ecs::Entity& entity, int index, void* component) {
            heard(entity, index, component);
        }));
}

bool AffectorChanges::TakeAll() {
    if (!_all) return false;
    _all = false;
    // The full redo covers the single marks too.
    _colonists.clear();
    return true;
}

// Ids 7, 3, 7 come back as 3, 7. The reference shows the new set after the next call.
const std::vector<int64_t>& AffectorChanges::TakeColonists() {
    _taken.clear();
    std::swap(_taken, _colonists);
    std::sort(_taken.begin(), _taken.end());
    _taken.erase(std::unique(_taken.begin(), _taken.end()), _taken.end());
    return _taken;
}

} // namespace game
