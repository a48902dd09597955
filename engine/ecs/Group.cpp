#include "engine/ecs/Group.h"

#include "engine/ecs/EcsError.h"

namespace eng::ecs {

void Group::GetEntities(std::vector<Entity*>& buffer) const {
    const std::vector<Entity*>& members = *_members.Dense();
    buffer.assign(members.begin(), members.end());
}

Entity* Group::GetSingleEntity() const {
    const int count = _members.Count();
    if (count == 0) return nullptr;
    if (count > 1)
        throw EcsError("Cannot get the single entity of " + ToString() + ": it holds " +
                       std::to_string(count) + " entities.");
    if (_singleVersion != _members.Version()) {
        _single = _members.First();
        _singleVersion = _members.Version();
    }
    return _single;
}

std::string Group::ToString() const { return "Group(" + _matcher.ToString() + ")"; }

Group::Change Group::HandleSilently(Entity& entity) {
    if (!_matcher.Matches(entity)) return _members.Remove(&entity) ? Change::Removed : Change::None;
    // A destroyed entity only ever leaves groups, even when losing a component makes it match.
    if (!entity.IsEnabled()) return Change::None;
    return _members.Add(&entity) ? Change::Added : Change::None;
}

void Group::Announce(Change change, Entity& entity, int index, void* component) {
    if (change == Change::Added)
        OnEntityAdded.Emit(*this, entity, index, component);
    else if (change == Change::Removed)
        OnEntityRemoved.Emit(*this, entity, index, component);
}

void Group::Update(Entity& entity, int index, void* previous, void* replacement) {
    if (!OnEntityAdded.HasHandlers() && !OnEntityRemoved.HasHandlers() && !OnEntityUpdated.HasHandlers())
        return;
    if (!_members.Contains(&entity)) return;
    OnEntityRemoved.Emit(*this, entity, index, previous);
    OnEntityAdded.Emit(*this, entity, index, replacement);
    OnEntityUpdated.Emit(*this, entity, index, previous, replacement);
}

} // namespace eng::ecs
