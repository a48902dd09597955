#pragma once
// Gathers the entities that joined and/or left some groups of one context since it was last
// cleared: each entity once, in slot order, retained (owner: the collector) while collected.
// Collecting starts at construction. Deactivate stops and drops what was collected; Activate starts
// again. A reactive system reads a collector once per run and clears it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ecs/EntityList.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/SlotSet.h"

namespace eng::ecs {

class Collector {
public:
    using Trigger = std::pair<Group*, GroupEvent>;

    Collector(Group& group, GroupEvent event);
    // All groups must belong to one context.
    explicit Collector(std::vector<Trigger> triggers);
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    void Activate();
    void Deactivate();
    void ClearCollectedEntities();
    [[nodiscard]] bool IsActive() const { return !_connections.empty(); }
    // Keeps *holding counting this collector while it holds entities: one more when it starts
    // holding, one less when it is emptied (null: counted nowhere). The counter must outlive the
    // collector or be swapped out first.
    void CountWhileHolding(int* holding);

    [[nodiscard]] int Count() const { return _collected.Count(); }
    template <class E = Entity> [[nodiscard]] EntitySetView<E> CollectedEntities() const {
        return EntitySetView<E>(_collected);
    }
    [[nodiscard]] bool ContainsEntity(const Entity* entity) const {
        return entity && _collected.Contains(entity);
    }
    [[nodiscard]] Context& GetContext() const { return *_context; }
    // "Collector(Group(AllOf(Position)))".
    [[nodiscard]] std::string ToString() const;

private:
    void Collect(Entity& entity);

    std::vector<Trigger> _triggers;
    std::vector<Connection> _connections;
    SlotSet _collected;
    std::vector<Entity*> _scratch;
    Context* _context = nullptr;
    int* _holding = nullptr;
    std::weak_ptr<const void> _contextAlive;
};

} // namespace eng::ecs
