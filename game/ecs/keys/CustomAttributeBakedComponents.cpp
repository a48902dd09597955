/*
 * Turns the compile-time list KeyedComponents into run-time records and then into the map from
 * save key to component class. KeyedClasses holds the records and Elements bakes them, each once
 * on first use.
 */
#include "game/ecs/keys/CustomAttributeBakedComponents.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/ecs/ComponentList.h"
#include "game/ecs/keys/KeyedComponents.h"

namespace game {

namespace {

template <class T> [[nodiscard]] CustomAttributeBakedComponents::KeyedClass KeyedClassOf() {
    static_assert(HasComponentSerializeKey<T>, "a keyed component class carries a SerializeKey");
    return {T::SerializeKey, EcsComponentType{eng::ecs::TypeIdOf<T>(), eng::ecs::ComponentNameOf<T>(),
                                              ISerializableComponent<T>}};
}

template <class... Ts>
[[nodiscard]] std::vector<CustomAttributeBakedComponents::KeyedClass>
KeyedClassesOf(ComponentTypeList<Ts...>) {
    // A braced list is evaluated left to right, so the records keep the order of the type list,
    // which decides who wins a shared key in Bake.
    return {KeyedClassOf<Ts>()...};
}

} // namespace

std::span<const CustomAttributeBakedComponents::KeyedClass> CustomAttributeBakedComponents::KeyedClasses() {
    // Static because the returned span only points into this vector.
    static const std::vector<KeyedClass> classes = KeyedClassesOf(KeyedComponents{});
    return classes;
}

const std::unordered_map<std::string, EcsComponentType>& CustomAttributeBakedComponents::Elements() {
    static const std::unordered_map<std::string, EcsComponentType> elements = Bake(KeyedClasses());
    return elements;
}

std::unordered_map<std::string, EcsComponentType>
CustomAttributeBakedComponents::Bake(std::span<const KeyedClass> classes) {
    std::unordered_map<std::string, EcsComponentType> elements;
    for (const KeyedClass& keyed : classes) {
        // Checked first so that the clash gets logged; emplace alone would drop the second class
        // silently.
        if (elements.contains(std::string(keyed.key))) {
            eng::Log::Error(std::string(DuplicateKeyError) + std::string(keyed.key));
            continue;
        }
        elements.emplace(std::string(keyed.key), keyed.component);
    }
    return elements;
}

} // namespace game
