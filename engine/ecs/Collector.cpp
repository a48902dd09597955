/*
 * Records the entities that group signals report, retaining each until the set is cleared. Signals
 * lead to Collect, and ClearCollectedEntities empties the set and releases. The connection list
 * doubles as the active flag. An optional outside counter follows the set between empty and
 * non-empty, so code that fills or empties the set must keep it in step.
 */
#include "engine/ecs/Collector.h"

#include "engine/ecs/Context.h"
#include "engine/ecs/EcsError.h"

namespace eng::ecs {

Collector::Collector(Group& group, GroupEvent event) : Collector(std::vector<Trigger>{{&group, event}}) {}

Collector::Collector(std::vector<Trigger> triggers) : _triggers(std::move(triggers)) {
    if (_triggers.empty()) throw EcsError("A collector needs at least one group.");
    for (const Trigger& trigger : _triggers) {
        if (!trigger.first) throw EcsError("A collector was given a null group.");
        if (_context && &trigger.first->GetContext() != _context)
            throw EcsError("A collector's groups must belong to one context: " + trigger.first->ToString() +
                           " is of context '" + trigger.first->GetContext().Name() + "', not '" +
                           _context->Name() + "'.");
        _context = &trigger.first->GetContext();
    }
    // Lets the destructor tell whether the context, and so its entities, still exist.
    _contextAlive = _context->LifetimeToken();
    Activate();
}

Collector::~Collector() {
    _connections.clear();
    if (!_contextAlive.expired()) ClearCollectedEntities();
    // Still non-empty only when the context died first and the clear was skipped.
    if (_holding && !_collected.Empty()) --*_holding;
}

void Collector::CountWhileHolding(int* holding) {
    // Moves this collector's single count between counters: with three entities held, the old one
    // drops by one and the new one gains one.
    if (_holding && !_collected.Empty()) --*_holding;
    _holding = holding;
    if (_holding && !_collected.Empty()) ++*_holding;
}

void Collector::Activate() {
    if (IsActive()) return;
    const auto collect = [this](Group&, Entity& entity, int, void*) { Collect(entity); };
    for (const Trigger& trigger : _triggers) {
        Group& group = *trigger.first;
        if (trigger.second != GroupEvent::Removed)
            _connections.push_back(group.OnEntityAdded.Connect(collect));
        if (trigger.second != GroupEvent::Added)
            _connections.push_back(group.OnEntityRemoved.Connect(collect));
    }
}

void Collector::Deactivate() {
    // Disconnected first, so a group change caused by a release is not collected again.
    _connections.clear();
    ClearCollectedEntities();
}

void Collector::ClearCollectedEntities() {
    if (_collected.Empty()) return;
    // Released after the set is emptied, so a handler of a release sees the collector cleared.
    std::vector<Entity*> released = std::move(_scratch); // keeps its capacity from run to run
    released.clear();
    for (size_t i = 0; i < _collected.SlotCount(); ++i)
        if (Entity* entity = _collected.SlotAt(i)) released.push_back(entity);
    _collected.Clear();
    if (_holding) --*_holding;
    // _scratch was moved from, so a nested clear started by a handler fills its own vector, not
    // this one.
    for (Entity* entity : released)
        entity->Release(this);
    _scratch = std::move(released);
}

std::string Collector::ToString() const {
    std::string text = "Collector(";
    for (size_t i = 0; i < _triggers.size(); ++i) {
        if (i > 0) text += ", ";
        text += _triggers[i].first->ToString();
    }
    return text + ")";
}

void Collector::Collect(Entity& entity) {
    // An entity that joins and then leaves is retained once, matching the single Release on
    // clearing.
    if (!_collected.Add(&entity)) return;
    if (_holding && _collected.Count() == 1) ++*_holding;
    entity.Retain(this);
}

} // namespace eng::ecs
