#pragma once
// The key map of the location save: save key -> component class, for every component class that
// carries a save key (see ComponentSerializeKey.h). Component classes are run-time values here:
// their type identity, class name and whether the save writes them.
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/ecs/ComponentInfo.h"
#include "game/ecs/keys/ComponentSerializeKey.h"

namespace game {

struct EcsComponentType {
    eng::ecs::TypeId type = nullptr;
    std::string_view name;     // the class name
    bool serializable = false; // marked for saving (ISerializableComponent)
};

class CustomAttributeBakedComponents {
public:
    static constexpr std::string_view DuplicateKeyError = "Duplicate Entity key ";

    struct KeyedClass {
        std::string_view key;
        EcsComponentType component;
    };

    // The same as ComponentIndexExtensions::GetAttributeValue.
    template <class TAttribute, class TValue, class TClass, class Selector>
    [[nodiscard]] static constexpr TValue GetAttributeValue(Selector selector) {
        return game::GetAttributeValue<TAttribute, TValue, TClass>(selector);
    }

    // The key map of the game's component classes, built on the first call.
    [[nodiscard]] static const std::unordered_map<std::string, EcsComponentType>& Elements();

    // Every component class that carries a save key, in declaration order.
    [[nodiscard]] static std::span<const KeyedClass> KeyedClasses();

    // A key map from classes in declaration order: a key met a second time is not entered and logs
    // "Duplicate Entity key " followed by the key, so the first class keeps it.
    [[nodiscard]] static std::unordered_map<std::string, EcsComponentType>
    Bake(std::span<const KeyedClass> classes);
};

} // namespace game
