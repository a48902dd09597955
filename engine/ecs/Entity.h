#pragma once
// An entity of the entity world: component slots by component index, an enabled flag, a creation
// index, a retain count with owners, and the component events. Entities belong to their context:
// it creates them, parks them when they are destroyed and released, and hands parked ones out again,
// so a raw Entity* stays valid for the context's life (test IsEnabled() where a handle may outlive
// its entity). Component objects are typeless here (void*); the typed layer (TypedEntity) reads and
// writes them by type, and the context owns them.
//
// Events are raised after the context has brought its groups (and through them entity indices and
// collectors) up to date, so a handler always sees the world in its new state.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/Event.h"

namespace eng::ecs {

class Context;
class Matcher;

class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    [[nodiscard]] Context& GetContext() const { return *_context; }
    // Numbered from 0 per context at each creation, reuse of a parked entity included.
    [[nodiscard]] int CreationIndex() const { return _creationIndex; }
    // False from the start of Destroy on.
    [[nodiscard]] bool IsEnabled() const { return _state == State::Enabled; }

    [[nodiscard]] bool HasComponent(int index) const;
    // The held object; refused when the entity has no component at the index.
    [[nodiscard]] void* GetComponent(int index) const;
    // The held components and their indices, in index order.
    [[nodiscard]] std::vector<void*> GetComponents() const;
    [[nodiscard]] std::vector<int> GetComponentIndices() const;
    [[nodiscard]] int ComponentCount() const { return _count; }

    // `component` must come from the context (a typed CreateComponent, a pool, a shared flag).
    void AddComponent(int index, void* component);
    // Adds when the entity has no component at the index (raising added, not replaced).
    void ReplaceComponent(int index, void* component);
    void RemoveComponent(int index);
    // Removes every component in index order, each with its removed event.
    void RemoveAllComponents();

    // Removes all components with their events, leaves the context, and parks the entity for reuse
    // once nobody retains it.
    void Destroy();

    // A retain count with owners: retaining twice for one owner or releasing for an owner that holds
    // no retain is refused. A destroyed entity is parked at its last release.
    void Retain(const void* owner);
    void Release(const void* owner);
    [[nodiscard]] int RetainCount() const { return _extras ? _extras->ownerCount : 0; }

    // "Entity_<creation index>(<component names>)".
    [[nodiscard]] std::string ToString() const;
    // The entity's fixed position in its context's store; the key of the entity sets.
    [[nodiscard]] int32_t StorageIndex() const { return _storageIndex; }

    // The entity's events; their handler lists are made on first use. Handlers are dropped when the
    // entity is destroyed (OnEntityReleased's when it is parked).
    [[nodiscard]] Event<Entity&, int, void*>& OnComponentAdded() { return Events().componentAdded; }
    [[nodiscard]] Event<Entity&, int, void*>& OnComponentRemoved() { return Events().componentRemoved; }
    // entity, index, previous, new
    [[nodiscard]] Event<Entity&, int, void*, void*>& OnComponentReplaced() {
        return Events().componentReplaced;
    }
    // Destroyed and no longer retained: about to be parked.
    [[nodiscard]] Event<Entity&>& OnEntityReleased() { return Events().entityReleased; }
    // Destroy was called; raised first, before anything is removed.
    [[nodiscard]] Event<Entity&>& OnDestroyEntity() { return Events().destroyEntity; }

protected:
    Entity() = default;
    // Entities live in their context's memory and are ended by it, through their own class.
    ~Entity();
    // Called once by the typed entity's constructor with the slot array it holds inline, right
    // after this part of it (Slots() finds it there).
    void BindSlots(void** slots, int count) {
        if (slots != Slots()) [[unlikely]]
            std::abort(); // an entity class laid out otherwise would read the wrong memory
        _total = static_cast<int16_t>(count);
    }

    // Checks for the typed layer, which reaches its slots without index checks.
    void CheckEnabled(std::string_view operation, int index) const {
        if (_state != State::Enabled) [[unlikely]]
            Refuse(operation, index, "the entity is destroyed");
    }
    void CheckAbsent(int index) const {
        if (Slots()[index]) [[unlikely]]
            Refuse("add", index, "it already has one");
    }
    [[noreturn]] void RefuseMissing(std::string_view operation, int index) const;
    void AddUnchecked(int index, void* component);
    void ReplaceUnchecked(int index, void* replacement);

private:
    friend class Context;
    friend class Group;
    friend class Matcher;
    enum class State : uint8_t { Enabled, Destroying, Destroyed, Parked };
    struct EventSet {
        Event<Entity&, int, void*> componentAdded;
        Event<Entity&, int, void*> componentRemoved;
        Event<Entity&, int, void*, void*> componentReplaced;
        Event<Entity&> entityReleased;
        Event<Entity&> destroyEntity;
    };

    // What few entities need: retain owners and event handlers, made at the first retain or
    // subscription. The first owners are kept inline (an entity is mostly held by a collector and a
    // system or two), the rest in a list.
    struct Extras {
        static constexpr int InlineOwners = 4;
        std::array<const void*, InlineOwners> owners{};
        int ownerCount = 0;
        std::vector<const void*> moreOwners;
        EventSet events;
    };
    Extras& GetExtras() {
        if (!_extras) _extras = std::make_unique<Extras>();
        return *_extras;
    }
    EventSet& Events() { return GetExtras().events; }
    // False when the owner holds no retain.
    static bool DropOwner(Extras& extras, const void* owner);
    // The component slots, which the typed entity holds right after this part of it.
    [[nodiscard]] void** Slots() const { return reinterpret_cast<void**>(const_cast<Entity*>(this) + 1); }

    void CheckIndex(int index) const;
    [[noreturn]] void Refuse(std::string_view operation, int index, std::string_view reason) const;
    [[nodiscard]] std::string ComponentName(int index) const;

    // Kept small (32 bytes before the slots): a walk over a group reads every member's slots, and
    // the fewer bytes lie between them the faster it goes.
    Context* _context = nullptr;
    std::unique_ptr<Extras> _extras;
    int32_t _creationIndex = 0;
    int32_t _storageIndex = 0;
    int16_t _total = 0;
    int16_t _count = 0;
    State _state = State::Parked;
};

} // namespace eng::ecs
