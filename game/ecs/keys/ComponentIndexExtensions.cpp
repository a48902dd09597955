/*
 * Answers key and index questions from tables that are each built once, on first use, and only
 * read afterwards. The index table is derived from the component lists of the entity classes named
 * in EntityClasses, while the key lookups draw on CustomAttributeBakedComponents.
 * GetComponentIndex joins the two: save key to component class, then entity class and component
 * class to index.
 */
#include "game/ecs/keys/ComponentIndexExtensions.h"

#include <string>

#include "game/ecs/entities/AgentEntity.h"
#include "game/ecs/entities/AgentViewEntity.h"
#include "game/ecs/entities/BearEntity.h"
#include "game/ecs/entities/BedEntity.h"
#include "game/ecs/entities/BuildingEntity.h"
#include "game/ecs/entities/ColonistsAffectorsEntity.h"
#include "game/ecs/entities/ColonistsEntity.h"
#include "game/ecs/entities/ColonistsStatsEntity.h"
#include "game/ecs/entities/ColonistsStatusEntity.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/ecs/entities/ResourceManufacturerEntity.h"
#include "game/ecs/entities/ResourceProcessorEntity.h"
#include "game/ecs/entities/ResourcesBufferEntity.h"
#include "game/ecs/entities/TaskRequestEntity.h"
#include "game/ecs/entities/ThingEntity.h"
#include "game/ecs/entities/UpgradeProcessorEntity.h"
#include "game/ecs/keys/CustomAttributeBakedComponents.h"

namespace game {

namespace {

using EntityClasses =
    ComponentTypeList<AgentEntity, AgentViewEntity, BearEntity, BedEntity, BuildingEntity, ColonistsEntity,
                      ColonistsAffectorsEntity, ColonistsStatsEntity, ColonistsStatusEntity, LocationEntity,
                      ResourceManufacturerEntity, ResourceProcessorEntity, ResourcesBufferEntity,
                      TaskRequestEntity, ThingEntity, UpgradeProcessorEntity>;

// Stores the address of each list, not a copy, so the lists from ComponentTypesOf must outlive the
// map. An entity class left out of EntityClasses gets no entry, and every index lookup for it then
// gives -1.
template <class... Es>
void ListComponents(ComponentTypeList<Es...>,
                    std::unordered_map<eng::ecs::TypeId, const std::vector<eng::ecs::TypeId>*>& lists) {
    (lists.emplace(eng::ecs::TypeIdOf<Es>(), &ComponentTypesOf<typename Es::Components>()), ...);
}

} // namespace

const std::unordered_map<eng::ecs::TypeId, const std::vector<eng::ecs::TypeId>*>&
ComponentIndexExtensions_Cache::TotalComponentsList() {
    static const auto lists = [] {
        std::unordered_map<eng::ecs::TypeId, const std::vector<eng::ecs::TypeId>*> made;
        ListComponents(EntityClasses{}, made);
        return made;
    }();
    return lists;
}

const ComponentIndexExtensions_Cache::IndexTable& ComponentIndexExtensions_Cache::GetIndexes() {
    static const IndexTable indexes = [] {
        IndexTable made;
        // A component's position in its list is its index, so the lists must keep the order of the
        // context's indices: the third class of a list gets 2.
        for (const auto& [entity, components] : TotalComponentsList())
            for (size_t i = 0; i < components->size(); ++i)
                made.emplace(std::make_pair(entity, (*components)[i]), static_cast<int>(i));
        return made;
    }();
    return indexes;
}

bool ComponentIndexExtensions::GetComponentKey(eng::ecs::TypeId componentType, std::string_view& key) {
    static const auto keys = [] {
        std::unordered_map<eng::ecs::TypeId, std::string_view> made;
        // Goes through every keyed class rather than the key map, so two classes that share a save
        // key both report it here, while TryGetComponentType gives only the first of them.
        for (const auto& keyed : CustomAttributeBakedComponents::KeyedClasses())
            made.emplace(keyed.component.type, keyed.key);
        return made;
    }();
    const auto found = keys.find(componentType);
    // The output is overwritten on a miss too, with an empty view; callers can't keep a default in
    // it.
    key = found == keys.end() ? std::string_view() : found->second;
    return found != keys.end();
}

bool ComponentIndexExtensions::TryGetComponentType(std::string_view key, eng::ecs::TypeId& type) {
    const auto& elements = CustomAttributeBakedComponents::Elements();
    // The map's keys are std::string, so the view is copied for the lookup.
    const auto found = elements.find(std::string(key));
    type = found == elements.end() ? nullptr : found->second.type;
    return found != elements.end();
}

int ComponentIndexExtensions::GetComponentIndex(std::string_view key, eng::ecs::TypeId entityType) {
    eng::ecs::TypeId component = nullptr;
    if (!TryGetComponentType(key, component)) return -1;
    const auto& indexes = ComponentIndexExtensions_Cache::GetIndexes();
    // The same key can give different indices for different entity classes, since the entity class
    // is half of the table's key.
    const auto found = indexes.find({entityType, component});
    return found == indexes.end() ? -1 : found->second;
}

} // namespace game
