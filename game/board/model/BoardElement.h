#pragma once
// One board element in the board's three forms: the designer asset (one per kind of element), the
// saved form (changed by the instruction handlers, written with its board) and the read model
// (published to everyone who watches a board). An element is its element id plus its ordered
// components.
//
// Conversions make new records and new lists but share the component objects: a component read
// from a designer asset or a saved board is the same object in every record built from it.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/Codec.h"
#include "engine/json/JsonFwd.h"
#include "game/board/model/IMergeElementComponent.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

class BoardElementDto;

// Saved form. ElementId is the full id ("KVL_" + the designer's name).
struct BoardElementSerializable {
    std::string ElementId;
    MergeElementComponents Components;

    [[nodiscard]] std::shared_ptr<BoardElementDto> ToDto() const;
};

// Read model: complete when made; its own list of the record's components.
class BoardElementDto {
public:
    BoardElementDto(std::string elementId, MergeElementComponents components)
        : _elementId(std::move(elementId)), _components(std::move(components)) {}

    [[nodiscard]] const std::string& ElementId() const { return _elementId; }
    [[nodiscard]] const MergeElementComponents& Components() const { return _components; }

    [[nodiscard]] std::shared_ptr<BoardElementSerializable> ToSerializable() const;

private:
    std::string _elementId;
    MergeElementComponents _components;
};

// Designer asset, one per kind of element.
struct BoardElementScriptable {
    static constexpr std::string_view Prefix = "KVL_";

    // The element id everywhere else: saved boards, chains, generators, orders, viewed elements.
    [[nodiscard]] std::string ID() const { return std::string(Prefix) + ElementId; }

    [[nodiscard]] std::shared_ptr<BoardElementSerializable> ToSerializable() const;
    [[nodiscard]] std::shared_ptr<BoardElementDto> ToDto() const;

    // The designer's name of the element; use ID() for the element id.
    std::string ElementId;
    TemplateReference View;   // the element's board view template
    TemplateReference UiView; // its interface icon template
    MergeElementComponents Components;
};

} // namespace game

template <> struct eng::json::Codec<game::BoardElementSerializable> {
    static constexpr auto Fields =
        std::make_tuple(Field("ElementId", &game::BoardElementSerializable::ElementId),
                        Field("Components", &game::BoardElementSerializable::Components));
};

// Designer form: {"ElementId", "View", "UiView", "Components"}; every component must be known.
template <> struct eng::json::Codec<game::BoardElementScriptable> {
    static void Write(const game::BoardElementScriptable& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::BoardElementScriptable& value, const Serializer& serializer);
};
