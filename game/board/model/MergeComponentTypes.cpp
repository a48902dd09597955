/*
 * Builds the table of component classes once and uses it to turn designer lists into components
 * and component lists back into JSON. Build fills the registry, Registry shares it, and the two
 * list functions hand each entry to it, the reader failing on the first bad entry.
 */
#include "game/board/model/MergeComponentTypes.h"

#include <string>
#include <utility>

#include "game/board/model/ElementComponents.h"

namespace game {
namespace {

template <typename T> void Add(eng::json::TypeRegistry<IMergeElementComponent>& registry) {
    // A key used twice is an error line from the registry; the first class keeps the key.
    registry.Register<T>(std::string(T::Key));
}

// A new concrete component class needs its line here. Without one its key is unknown, and a saved
// component of that class comes back from MergeElementSerializationHandler as a null entry with no
// warning.
eng::json::TypeRegistry<IMergeElementComponent> Build() {
    eng::json::TypeRegistry<IMergeElementComponent> registry{std::string(MergeComponentTypes::Discriminator)};
    Add<IsDraggableComponent>(registry);
    Add<IsClickableComponent>(registry);
    Add<ReadyForOrderComponent>(registry);
    Add<RemoveOrdersComponent>(registry);
    Add<DefaultElementComponent>(registry);
    Add<BlockerElementComponent>(registry);
    Add<HiderElementComponent>(registry);
    Add<RemoveHiderElementComponent>(registry);
    Add<RemoveBlockerElementComponent>(registry);
    return registry;
}

} // namespace

// Built on the first call and constant afterwards, so the reference can be kept.
const eng::json::TypeRegistry<IMergeElementComponent>& MergeComponentTypes::Registry() {
    static const eng::json::TypeRegistry<IMergeElementComponent> registry = Build();
    return registry;
}

MergeElementComponents MergeComponentTypes::ReadDesignerList(const eng::json::Json& in,
                                                             const eng::json::Serializer& serializer) {
    MergeElementComponents components;
    if (in.is_null()) return components;
    if (!in.is_array())
        eng::json::Serializer::Fail("expected an array of components, found " + std::string(in.type_name()));
    // Indexes in the error count from 0: a bad third entry is reported as "component 2".
    for (size_t i = 0; i < in.size(); ++i) {
        auto result = Registry().Read(in[i], serializer);
        if (!result.Ok()) eng::json::Serializer::Fail("component " + std::to_string(i) + ": " + result.error);
        components.push_back(std::move(result.value));
    }
    return components;
}

void MergeComponentTypes::WriteList(const MergeElementComponents& components, eng::json::Json& out,
                                    const eng::json::Serializer& serializer) {
    out = eng::json::Json::array();
    for (const auto& component : components) {
        // A null component leaves the entry as JSON null, so later components keep their
        // positions.
        eng::json::Json entry;
        if (component) Registry().Write(*component, entry, serializer);
        out.push_back(std::move(entry));
    }
}

} // namespace game
