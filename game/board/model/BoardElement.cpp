/*
 * Converts a board element between its designer, saved and read-model forms, and reads and writes
 * the designer form as JSON. The designer form reaches the read model by way of the saved form, so
 * the id prefix is put on in one place. The conversions between saved form and read model carry
 * that full id unchanged.
 */
#include "game/board/model/BoardElement.h"

#include "engine/json/Serializer.h"
#include "game/board/model/JsonMembers.h"
#include "game/board/model/MergeComponentTypes.h"

namespace game {

std::shared_ptr<BoardElementDto> BoardElementSerializable::ToDto() const {
    return std::make_shared<BoardElementDto>(ElementId, Components);
}

std::shared_ptr<BoardElementSerializable> BoardElementDto::ToSerializable() const {
    auto element = std::make_shared<BoardElementSerializable>();
    element->ElementId = _elementId;
    element->Components = _components;
    return element;
}

std::shared_ptr<BoardElementSerializable> BoardElementScriptable::ToSerializable() const {
    auto element = std::make_shared<BoardElementSerializable>();
    // ID() puts the prefix on: a designer name "Wood1" is saved as "KVL_Wood1". Copying the
    // ElementId field instead would give an id that matches no look-up by full id.
    element->ElementId = ID();
    element->Components = Components;
    return element;
}

std::shared_ptr<BoardElementDto> BoardElementScriptable::ToDto() const { return ToSerializable()->ToDto(); }

} // namespace game

void eng::json::Codec<game::BoardElementScriptable>::Write(const game::BoardElementScriptable& value,
                                                           Json& out, const Serializer& serializer) {
    out = Json::object();
    // The bare name is written, not ID(). A written "KVL_Wood1" would be read back as the name,
    // and ID() would then give "KVL_KVL_Wood1".
    out["ElementId"] = value.ElementId;
    serializer.Write(value.View, out["View"]);
    serializer.Write(value.UiView, out["UiView"]);
    game::MergeComponentTypes::WriteList(value.Components, out["Components"], serializer);
}

void eng::json::Codec<game::BoardElementScriptable>::Read(const Json& in, game::BoardElementScriptable& value,
                                                          const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("expected an element object, found " + std::string(in.type_name()));
    game::detail::ReadMember(in, "ElementId", [&](const Json& m) { serializer.Read(m, value.ElementId); });
    game::detail::ReadMember(in, "View", [&](const Json& m) { serializer.Read(m, value.View); });
    game::detail::ReadMember(in, "UiView", [&](const Json& m) { serializer.Read(m, value.UiView); });
    game::detail::ReadMember(in, "Components", [&](const Json& m) {
        // The list is assigned whole, so components already in value are replaced, not added to.
        value.Components = game::MergeComponentTypes::ReadDesignerList(m, serializer);
    });
}
