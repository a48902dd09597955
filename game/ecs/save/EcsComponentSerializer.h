#pragma once
// The codec between a keyed component and its saved record (SerializedEcsComponent), and the
// putting of decoded components back on typed entities.
//
// - SerializeComponent: the record of a component (its class's save key and its JSON text); none
//   when its class carries no save key.
// - Deserialize: the component a record holds, of the class registered for its key; none for a key
//   without a class and for an empty or null value. A value that is not valid JSON, or does not fit
//   the class, throws LocationProgressError.
// - ReplaceComponent: replaces (or adds) the component on the entity at its index; a flag is set.
#include <array>
#include <optional>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "game/ecs/keys/ComponentIndexExtensions.h"
#include "game/ecs/keys/ComponentSerializeKey.h"
#include "game/ecs/save/ComponentInfo.h"
#include "game/ecs/save/SerializedEcsComponent.h"

namespace game {

namespace detail {

// Puts a component of class C on the entity; false when C has no save key (so no record can name
// it) or the object is not a C.
template <class E, class C> bool PutSavedComponent(E& entity, const EcsComponentObject& component) {
    if constexpr (!HasComponentSerializeKey<C>) {
        return false;
    } else {
        const C* value = component.template As<C>();
        if (!value) return false;
        if constexpr (eng::ecs::IsFlag<C>)
            entity.template Set<C>(true);
        else
            entity.template Replace<C>(*value);
        return true;
    }
}

template <class E, class List> struct SavedComponentPutters;
template <class E, class... Cs> struct SavedComponentPutters<E, eng::ecs::ComponentList<Cs...>> {
    using Put = bool (*)(E&, const EcsComponentObject&);
    static constexpr std::array<Put, sizeof...(Cs)> ByIndex{&PutSavedComponent<E, Cs>...};
};

} // namespace detail

struct EcsComponentSerializer {
    // By class identity: the object must be of that class.
    [[nodiscard]] static std::optional<SerializedEcsComponent> SerializeComponent(eng::ecs::TypeId type,
                                                                                  const void* component);
    template <class C>
    [[nodiscard]] static std::optional<SerializedEcsComponent> SerializeComponent(const C& component) {
        return SerializeComponent(eng::ecs::TypeIdOf<C>(), &component);
    }

    [[nodiscard]] static std::optional<EcsComponentObject> Deserialize(const SerializedEcsComponent& source);

    // False when the index is not a keyed component of E's context or the object is not of its class.
    template <class E> static bool ReplaceComponent(E& entity, const ComponentInfo& info) {
        using Putters = detail::SavedComponentPutters<E, typename E::Components>;
        if (info.ComponentIndex < 0 || info.ComponentIndex >= static_cast<int>(Putters::ByIndex.size()))
            return false;
        return Putters::ByIndex[static_cast<size_t>(info.ComponentIndex)](entity, info.Component);
    }

    // Decodes the record and puts it on the entity; a record that decodes to nothing, or whose key
    // has no index in E's context, changes nothing.
    template <class E> static void ReplaceComponent(E& entity, const SerializedEcsComponent& record) {
        const std::optional<EcsComponentObject> component = Deserialize(record);
        if (!component) return;
        const int index = ComponentIndexExtensions::GetComponentIndex<E>(record.Key);
        if (index == -1) return;
        ReplaceComponent(entity, ComponentInfo{index, *component});
    }
};

} // namespace game
