#pragma once
// Finding components by their save keys: the save key of a component class, the class of a save
// key, and the index of a save key's component within an entity class's context. Every miss is
// an answer (false, or -1), never an error.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "game/ecs/keys/ComponentSerializeKey.h"

namespace game {

// The tables behind the index lookup, built on first use from the sixteen contexts' lists.
class ComponentIndexExtensions_Cache {
public:
    struct PairHash {
        size_t operator()(const std::pair<eng::ecs::TypeId, eng::ecs::TypeId>& pair) const {
            const size_t first = std::hash<eng::ecs::TypeId>()(pair.first);
            return first ^ (std::hash<eng::ecs::TypeId>()(pair.second) + 0x9e3779b97f4a7c15ull +
                            (first << 6) + (first >> 2));
        }
    };
    // (entity class, component class) -> the component's index in that entity's context.
    using IndexTable = std::unordered_map<std::pair<eng::ecs::TypeId, eng::ecs::TypeId>, int, PairHash>;

    // Entity class -> the component classes of its context, in index order.
    [[nodiscard]] static const std::unordered_map<eng::ecs::TypeId, const std::vector<eng::ecs::TypeId>*>&
    TotalComponentsList();
    [[nodiscard]] static const IndexTable& GetIndexes();
};

struct ComponentIndexExtensions {
    // True and the class's save key when it carries one; false otherwise.
    [[nodiscard]] static bool GetComponentKey(eng::ecs::TypeId componentType, std::string_view& key);
    // True and the component class when the key is in the key map; false otherwise.
    [[nodiscard]] static bool TryGetComponentType(std::string_view key, eng::ecs::TypeId& type);
    // The index, within the context of the entity class, of the component class that the key names;
    // -1 for a key that no class carries and for a class that is not in that context.
    [[nodiscard]] static int GetComponentIndex(std::string_view key, eng::ecs::TypeId entityType);

    template <class TEntity> [[nodiscard]] static int GetComponentIndex(std::string_view key) {
        return GetComponentIndex(key, eng::ecs::TypeIdOf<TEntity>());
    }
    template <class TAttribute, class TValue, class TClass, class Selector>
    [[nodiscard]] static constexpr TValue GetAttributeValue(Selector selector) {
        return game::GetAttributeValue<TAttribute, TValue, TClass>(selector);
    }
    // Whether the component class carries a save key.
    template <class TComponent> [[nodiscard]] static constexpr bool GetComponentKey() {
        return GetAttributeValue<ComponentSerializeKeyAttribute, std::optional<std::string_view>, TComponent>(
                   [](const ComponentSerializeKeyAttribute& a) {
                       return std::optional<std::string_view>(a.Key);
                   })
            .has_value();
    }
};

} // namespace game
