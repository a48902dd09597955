/*
 * Keeps a group's member set and its packed component rows in step as entities change. Start must
 * run first, since it fixes the row layout that the other steps index by. After that,
 * HandleSilently settles membership and returns a Change for Announce to raise as an event, while
 * Update handles a replaced component on an entity that stays a member. The rows and join versions
 * written here are what Walk in the header reads.
 */
#include "engine/ecs/Group.h"

#include <algorithm>

#include "engine/ecs/Context.h"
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
    // The found member is cached until the membership version moves, so repeated calls skip the
    // lookup.
    if (_singleVersion != _members.Version()) {
        _single = _members.First();
        _singleVersion = _members.Version();
    }
    return _single;
}

std::string Group::ToString() const { return "Group(" + _matcher.ToString() + ")"; }

size_t Group::RowOffsetOf(int index) const {
    const size_t offset = index >= 0 && static_cast<size_t>(index) < _rowOffsets.size()
                              ? _rowOffsets[static_cast<size_t>(index)]
                              : 0;
    // Stored offsets are one too high so that 0 can mean "not in the rows"; an index out of range
    // ends up here too.
    if (offset == 0)
        throw EcsError("Cannot walk component '" + std::string(_context->ComponentAt(index).shortName) +
                       "' over " + ToString() +
                       ": the group holds only its all-of components that are no flags.");
    return offset - 1;
}

void Group::Start(Context& context) {
    _context = &context;
    for (const int index : _matcher.AllOfIndices())
        if (!context.ComponentAt(index).isFlag) _packed.push_back(index);
    // Sorting puts duplicates side by side for unique: all-of indices 5, 2, 5 without flags pack
    // as 2, 5, giving offsets 1 for component 2 and 2 for component 5.
    std::sort(_packed.begin(), _packed.end());
    _packed.erase(std::unique(_packed.begin(), _packed.end()), _packed.end());
    _rowOffsets.assign(static_cast<size_t>(context.TotalComponents()), 0);
    for (size_t i = 0; i < _packed.size(); ++i)
        _rowOffsets[static_cast<size_t>(_packed[i])] = static_cast<uint16_t>(1 + i);
}

// The matcher is not tested here, so the caller passes only entities that match.
void Group::Fill(Entity& entity) {
    if (_members.Add(&entity)) WriteRow(entity);
}

Group::Change Group::HandleSilently(Entity& entity) {
    if (!_matcher.Matches(entity)) {
        // The slot is read before Remove, because the row to null is found by it: slot 3 with two
        // packed components clears entries 6 and 7.
        const int32_t slot = _members.SlotOf(&entity);
        if (slot < 0) return Change::None;
        _members.Remove(&entity);
        if (_members.Empty()) {
            // The set starts afresh, and so do the rows.
            _rows.clear();
            _joined.clear();
        } else
            std::fill_n(_rows.begin() +
                            static_cast<std::ptrdiff_t>(static_cast<size_t>(slot) * _packed.size()),
                        _packed.size(), nullptr);
        return Change::Removed;
    }
    // A destroyed entity only ever leaves groups, even when losing a component makes it match.
    if (!entity.IsEnabled()) return Change::None;
    // An entity that was already a member and still matches reports None, so nothing is announced.
    if (!_members.Add(&entity)) return Change::None;
    WriteRow(entity);
    return Change::Added;
}

void Group::WriteRow(Entity& entity) {
    const auto slot = static_cast<size_t>(_members.SlotOf(&entity));
    const size_t stride = _packed.size();
    if (_rows.size() < (slot + 1) * stride) _rows.resize((slot + 1) * stride);
    void** row = _rows.data() + slot * stride;
    void** const components = entity.Slots();
    for (size_t i = 0; i < stride; ++i)
        row[i] = components[_packed[i]];
    if (_joined.size() <= slot) _joined.resize(slot + 1);
    // Taken after Add, so a walk begun at version 10 passes over a member stamped 11.
    _joined[slot] = _members.Version();
}

void Group::Announce(Change change, Entity& entity, int index, void* component) {
    if (change == Change::Added)
        OnEntityAdded.Emit(*this, entity, index, component);
    else if (change == Change::Removed)
        OnEntityRemoved.Emit(*this, entity, index, component);
}

void Group::Update(Entity& entity, int index, void* previous, void* replacement) {
    const size_t offset = _rowOffsets[static_cast<size_t>(index)];
    const bool heard =
        OnEntityAdded.HasHandlers() || OnEntityRemoved.HasHandlers() || OnEntityUpdated.HasHandlers();
    if (offset == 0 && !heard) return;
    const int32_t slot = _members.SlotOf(&entity);
    if (slot < 0) return;
    // The row is switched before any event, so handlers that walk the group meet the new object.
    if (offset != 0) _rows[static_cast<size_t>(slot) * _packed.size() + offset - 1] = replacement;
    if (!heard) return;
    // Removed carries the old component and precedes Added, which lets an entity index leave the
    // old key before entering the new one.
    OnEntityRemoved.Emit(*this, entity, index, previous);
    OnEntityAdded.Emit(*this, entity, index, replacement);
    OnEntityUpdated.Emit(*this, entity, index, previous, replacement);
}

} // namespace eng::ecs
