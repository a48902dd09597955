#pragma once
// How the contexts register their entity indices (internal to Contexts.cpp and
// ContextsLinkIndices.cpp, which share the registrations so that neither is long to compile).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/Matchers.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/FlatPrimaryEntityIndex.h"

namespace game::contexts_indexing {

template <class M> struct FieldOf;
template <class C, class T> struct FieldOf<T C::*> {
    using Component = C;
    using Key = T;
};

template <auto Field> using KeyOf = typename FieldOf<decltype(Field)>::Key;

// Registers an index of type Index (primary or plain) on the context, keyed by Field of its
// component, over the group of the entities that have that component.
template <class Index, auto Field, class C> void AddIndex(C& context, std::string_view name) {
    using E = typename C::EntityType;
    using Component = typename FieldOf<decltype(Field)>::Component;
    context.AddEntityIndex(std::make_unique<Index>(
        std::string(name), context.GetGroup(eng::ecs::Matchers<E>::template Of<Component>()),
        &eng::ecs::KeyFrom<Field, E>));
}

template <auto Field, class C> void AddPrimary(C& context, std::string_view name) {
    AddIndex<PrimaryIndexFor<typename C::EntityType, KeyOf<Field>>, Field>(context, name);
}

template <auto Field, class C> void AddPlain(C& context, std::string_view name) {
    AddIndex<eng::ecs::EntityIndex<typename C::EntityType, KeyOf<Field>>, Field>(context, name);
}

// The indices of the entities' links (linked agent, bed, colonist, manufacturer; targets; sources;
// upgrade requests; resource keys), registered by the contexts' constructor.
void AddLinkIndices(Contexts& contexts);

} // namespace game::contexts_indexing
