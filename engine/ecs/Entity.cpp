/*
 * Guards and carries out changes to an entity's component slots, and counts who retains it. Public
 * methods check index and state, then AddUnchecked or ReplaceUnchecked writes the slot, informs
 * the context and last raises the entity's own event. Removal is a replacement by null, so both
 * share the path that returns the old object to its pool. Destroy and the last Release pass to the
 * context, which decides when the entity can be reused.
 */
#include "engine/ecs/Entity.h"

#include <algorithm>

#include "engine/ecs/Context.h"
#include "engine/ecs/EcsError.h"

namespace eng::ecs {

namespace {

std::string_view Preposition(std::string_view operation) {
    if (operation == "add") return "to";
    if (operation == "remove") return "from";
    return "of";
}

} // namespace

Entity::~Entity() = default;

bool Entity::HasComponent(int index) const {
    CheckIndex(index);
    return Slots()[index] != nullptr;
}

// The state is not checked, so reading works while the entity is being destroyed, for components
// not yet removed.
void* Entity::GetComponent(int index) const {
    CheckIndex(index);
    void* component = Slots()[index];
    if (!component) RefuseMissing("get", index);
    return component;
}

// Position n here belongs to position n of GetComponentIndices, as both walk the slots upward and
// skip empty ones.
std::vector<void*> Entity::GetComponents() const {
    std::vector<void*> components;
    components.reserve(static_cast<size_t>(_count));
    for (int i = 0; i < _total; ++i)
        if (Slots()[i]) components.push_back(Slots()[i]);
    return components;
}

std::vector<int> Entity::GetComponentIndices() const {
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(_count));
    for (int i = 0; i < _total; ++i)
        if (Slots()[i]) indices.push_back(i);
    return indices;
}

void Entity::AddComponent(int index, void* component) {
    // The index check must come first, because CheckAbsent reads the slot without one.
    CheckIndex(index);
    CheckEnabled("add", index);
    CheckAbsent(index);
    // A null slot means absent, so storing null would raise _count without a component to show for
    // it.
    if (!component) Refuse("add", index, "the component is null");
    AddUnchecked(index, component);
}

void Entity::ReplaceComponent(int index, void* component) {
    CheckIndex(index);
    CheckEnabled("replace", index);
    // A filled slot given null is a removal; an empty slot given null does nothing and raises no
    // event.
    if (Slots()[index])
        ReplaceUnchecked(index, component);
    else if (component)
        AddUnchecked(index, component);
}

void Entity::RemoveComponent(int index) {
    CheckIndex(index);
    CheckEnabled("remove", index);
    if (!Slots()[index]) RefuseMissing("remove", index);
    ReplaceUnchecked(index, nullptr);
}

// Has no state check, because DestroyEntity calls it once the entity is no longer enabled. Slots
// are read anew at each step, since a handler of one removal may cause others.
void Entity::RemoveAllComponents() {
    for (int i = 0; i < _total; ++i)
        if (Slots()[i]) ReplaceUnchecked(i, nullptr);
}

void Entity::Destroy() {
    if (_state != State::Enabled)
        throw EcsError("Cannot destroy " + ToString() + ": it is already destroyed.");
    // Handlers run while the entity is still enabled and whole, so one of them may destroy it
    // first.
    if (_extras) _extras->events.destroyEntity.Emit(*this);
    if (_state != State::Enabled) return; // a handler destroyed it already
    _context->DestroyEntity(*this);
}

void Entity::Retain(const void* owner) {
    // A destroyed entity that is not yet parked can still be retained, which delays its reuse. A
    // parked one may be handed out as a new entity at any time.
    if (_state == State::Parked)
        throw EcsError("Cannot retain " + ToString() + ": it is destroyed and released.");
    Extras& extras = GetExtras();
    const void** const inlineOwners = extras.owners.data();
    // ownerCount covers both places: with 6 owners, 4 are inline and 2 in moreOwners.
    const void** const inlineEnd = inlineOwners + std::min(extras.ownerCount, Extras::InlineOwners);
    if (std::find(inlineOwners, inlineEnd, owner) != inlineEnd ||
        std::find(extras.moreOwners.begin(), extras.moreOwners.end(), owner) != extras.moreOwners.end())
        throw EcsError("Cannot retain " + ToString() + ": it is already retained by this owner.");
    if (extras.ownerCount < Extras::InlineOwners)
        inlineOwners[extras.ownerCount] = owner;
    else
        extras.moreOwners.push_back(owner);
    ++extras.ownerCount;
}

// Keeps the inline places filled without gaps, which Retain and the searches rely on; the order of
// owners is not kept. With A B C D inline and E F listed, dropping B moves F into its place: A F C
// D and E. With just A B C, dropping A leaves C B.
bool Entity::DropOwner(Extras& extras, const void* owner) {
    const void** const inlineOwners = extras.owners.data();
    const void** const inlineEnd = inlineOwners + std::min(extras.ownerCount, Extras::InlineOwners);
    std::vector<const void*>& more = extras.moreOwners;
    if (const void** found = std::find(inlineOwners, inlineEnd, owner); found != inlineEnd) {
        // The last owner fills the gap: from the list while it holds any.
        if (more.empty()) {
            *found = *(inlineEnd - 1);
        } else {
            *found = more.back();
            more.pop_back();
        }
    } else {
        // An owner in the list is overwritten by the list's last one; the inline places stay full.
        const auto listed = std::find(more.begin(), more.end(), owner);
        if (listed == more.end()) return false;
        *listed = more.back();
        more.pop_back();
    }
    --extras.ownerCount;
    return true;
}

void Entity::Release(const void* owner) {
    if (!_extras || !DropOwner(*_extras, owner))
        throw EcsError("Cannot release " + ToString() + ": it is not retained by this owner.");
    // While the state is still Destroying nothing is parked here; DestroyEntity does that at its
    // end.
    if (_extras->ownerCount == 0 && _state == State::Destroyed) _context->Park(*this);
}

// Gives for example "Entity_7(Position, Health)", or "Entity_7()" without components.
std::string Entity::ToString() const {
    std::string text = "Entity_" + std::to_string(_creationIndex) + "(";
    bool first = true;
    for (int i = 0; i < _total; ++i) {
        if (!Slots()[i]) continue;
        if (!first) text += ", ";
        text += ComponentName(i);
        first = false;
    }
    text += ')';
    return text;
}

void Entity::RefuseMissing(std::string_view operation, int index) const {
    Refuse(operation, index, "it has none");
}

void Entity::AddUnchecked(int index, void* component) {
    // Slot and count change before the context is told, because groups judge the entity by its
    // current slots.
    Slots()[index] = component;
    ++_count;
    _context->ComponentAddedOrRemoved(*this, index, component);
    if (_extras) _extras->events.componentAdded.Emit(*this, index, component);
}

// The slot must be filled on entry, or a null would end up in the pool.
void Entity::ReplaceUnchecked(int index, void* replacement) {
    void* previous = Slots()[index];
    if (replacement == previous) {
        // The same object again still counts as a replace: groups and handlers hear of it.
        _context->ComponentReplaced(*this, index, previous, replacement);
        if (_extras) _extras->events.componentReplaced.Emit(*this, index, previous, replacement);
        // Returns before the pooling below: the object is still in its slot and must not be
        // offered for reuse.
        return;
    }
    Slots()[index] = replacement;
    if (replacement) {
        _context->ComponentReplaced(*this, index, previous, replacement);
        if (_extras) _extras->events.componentReplaced.Emit(*this, index, previous, replacement);
    } else {
        --_count;
        // The slot is already empty, so the removed object is passed along for handlers to read.
        _context->ComponentAddedOrRemoved(*this, index, previous);
        if (_extras) _extras->events.componentRemoved.Emit(*this, index, previous);
    }
    // Pooled after the events, so handlers can still read the previous object.
    _context->ComponentPool(index).push_back(previous);
}

void Entity::CheckIndex(int index) const {
    if (index < 0 || index >= _total)
        throw EcsError("Component index " + std::to_string(index) + " is out of range for " + ToString() +
                       " of context '" + _context->Name() + "'.");
}

// Builds for example "Cannot add component 'Health' to Entity_3(Health): it already has one."
void Entity::Refuse(std::string_view operation, int index, std::string_view reason) const {
    std::string text = "Cannot ";
    text += operation;
    text += " component '" + ComponentName(index) + "' ";
    text += Preposition(operation);
    text += " " + ToString() + ": ";
    text += reason;
    text += '.';
    throw EcsError(text);
}

std::string Entity::ComponentName(int index) const {
    const std::vector<std::string_view>& names = _context->ComponentNames();
    // An index without a name is shown as its number, so building an error message does not read
    // past the names.
    if (index >= 0 && static_cast<size_t>(index) < names.size())
        return std::string(names[static_cast<size_t>(index)]);
    return std::to_string(index);
}

} // namespace eng::ecs
