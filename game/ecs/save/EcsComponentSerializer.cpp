/*
 * Converts a component object to its save key plus JSON text and back, choosing the conversion by
 * the class's type identity at run time. A table built once from KeyedComponents maps each class
 * to a pair of functions made from templates, which lets callers work with untyped pointers. Both
 * directions need two things: the key index must know the class or key, and the table must hold a
 * codec for it; if either fails the result is empty rather than an error.
 */
#include "game/ecs/save/EcsComponentSerializer.h"

#include <string>
#include <unordered_map>

#include "engine/ecs/ComponentList.h"
#include "engine/json/Serializer.h"
#include "game/ecs/keys/KeyedComponents.h"
#include "game/ecs/save/LocationProgressError.h"

namespace game {

namespace {

using eng::json::Json;

// How one keyed class is written and read.
struct KeyedCodec {
    // The pointer must be to an object of the class this codec was made for: the cast behind it is
    // unchecked.
    std::string (*write)(const void* component);
    EcsComponentObject (*read)(const Json& value);
};

template <class C> std::string WriteComponent(const void* component) {
    eng::json::Result<std::string> text = eng::json::Serialize(*static_cast<const C*>(component));
    if (!text)
        throw LocationProgressError("component " + std::string(eng::ecs::ComponentNameOf<C>()) +
                                    " cannot be written: " + text.Error());
    return std::move(text).Value();
}

// The error names only the class, because the save key is not known here; Deserialize adds it.
template <class C> EcsComponentObject ReadComponent(const Json& value) {
    eng::json::Result<C> component = eng::json::FromJson<C>(value);
    if (!component)
        throw LocationProgressError(std::string(eng::ecs::ComponentNameOf<C>()) + ": " + component.Error());
    return EcsComponentObject::Of(std::move(component).Value());
}

// The fold makes one entry per listed class, so a class added to KeyedComponents gets its codec
// without a change here.
template <class... Cs> std::unordered_map<eng::ecs::TypeId, KeyedCodec> CodecsOf(ComponentTypeList<Cs...>) {
    std::unordered_map<eng::ecs::TypeId, KeyedCodec> codecs;
    (codecs.emplace(eng::ecs::TypeIdOf<Cs>(), KeyedCodec{&WriteComponent<Cs>, &ReadComponent<Cs>}), ...);
    return codecs;
}

// Built on the first call and shared by all later ones.
const std::unordered_map<eng::ecs::TypeId, KeyedCodec>& Codecs() {
    static const std::unordered_map<eng::ecs::TypeId, KeyedCodec> codecs = CodecsOf(KeyedComponents{});
    return codecs;
}

[[nodiscard]] bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::optional<SerializedEcsComponent> EcsComponentSerializer::SerializeComponent(eng::ecs::TypeId type,
                                                                                 const void* component) {
    std::string_view key;
    if (!ComponentIndexExtensions::GetComponentKey(type, key)) return std::nullopt;
    const auto codec = Codecs().find(type);
    if (codec == Codecs().end()) return std::nullopt;
    return SerializedEcsComponent{std::string(key), codec->second.write(component)};
}

std::optional<EcsComponentObject> EcsComponentSerializer::Deserialize(const SerializedEcsComponent& source) {
    eng::ecs::TypeId type = nullptr;
    if (!ComponentIndexExtensions::TryGetComponentType(source.Key, type)) return std::nullopt;
    const auto codec = Codecs().find(type);
    // Blank text is not valid JSON, so without this test an empty value would end in the parse
    // error below instead of counting as nothing saved.
    if (codec == Codecs().end() || IsBlank(source.Value)) return std::nullopt;
    Json value;
    try {
        value = Json::parse(source.Value);
    } catch (const std::exception& e) {
        throw LocationProgressError("the value of \"" + source.Key +
                                    "\" is not valid JSON: " + eng::Excerpt(e.what()));
    }
    // A JSON null parses well but holds no component, so it must leave before the class's reader
    // sees it.
    if (value.is_null()) return std::nullopt;
    try {
        return codec->second.read(value);
    } catch (const LocationProgressError& e) {
        // Joins both halves of the message: for the key "position" it reads: the value of
        // "position" does not fit, then the class name and the reader's reason.
        throw LocationProgressError("the value of \"" + source.Key + "\" does not fit " + e.what());
    }
}

} // namespace game
