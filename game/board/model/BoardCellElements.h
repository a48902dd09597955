#pragma once
// Several elements of one cell, stacked by layer, in the board's three forms (designer, saved, read
// model). A stack is kept sorted by the layer order of each element: the Order of its first
// layer-giving component (default 0, blocker 10, hider 20), lowest first; an element without one
// counts as 0. The board itself keeps one element per cell; CellData is the same stack of views.
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/board/model/BoardElement.h"
#include "game/foundation/contracts/AssetRef.h"

namespace game {

// The Order of the first layer-giving component, 0 without one.
[[nodiscard]] int LayerOrder(const MergeElementComponents& components);

class BoardCellElementsDto;
class BoardCellElementsSerializable;

// Designer form.
struct BoardCellElementsScriptable {
    std::vector<AssetRef<BoardElementScriptable>> Elements;

    [[nodiscard]] BoardCellElementsSerializable ToSerializable() const;
};

// Saved form: {"_elements": [...]}.
class BoardCellElementsSerializable {
public:
    using Predicate = std::function<bool(const BoardElementSerializable&)>;

    [[nodiscard]] const std::vector<std::shared_ptr<BoardElementSerializable>>& Elements() const {
        return _elements;
    }
    // In front, then the stack is sorted again (so it goes first among its layer).
    void Add(std::shared_ptr<BoardElementSerializable> element);
    // That element (the same record), if it is there.
    void Remove(const BoardElementSerializable* element);
    [[nodiscard]] std::shared_ptr<BoardElementSerializable> FirstOrDefault(const Predicate& predicate) const;

    [[nodiscard]] BoardCellElementsDto ToDto() const;

private:
    friend struct eng::json::Codec<BoardCellElementsSerializable>;
    void Sort();

    std::vector<std::shared_ptr<BoardElementSerializable>> _elements;
};

// Read model.
class BoardCellElementsDto {
public:
    using Predicate = std::function<bool(const BoardElementDto&)>;

    explicit BoardCellElementsDto(std::vector<std::shared_ptr<BoardElementDto>> elements)
        : _elements(std::move(elements)) {}

    [[nodiscard]] const std::vector<std::shared_ptr<BoardElementDto>>& Elements() const { return _elements; }
    [[nodiscard]] const std::shared_ptr<BoardElementDto>& operator[](size_t index) const {
        return _elements.at(index);
    }
    [[nodiscard]] size_t Count() const { return _elements.size(); }
    // The first element that passes (the first of all without a predicate), or null.
    [[nodiscard]] std::shared_ptr<BoardElementDto> FirstOrDefault(const Predicate& predicate = {}) const;
    // The position of the first element that passes, or -1.
    [[nodiscard]] int FindIndex(const Predicate& predicate) const;

    [[nodiscard]] BoardCellElementsSerializable ToSerializable() const;

private:
    std::vector<std::shared_ptr<BoardElementDto>> _elements;
};

} // namespace game

template <> struct eng::json::Codec<game::BoardCellElementsSerializable> {
    using T = game::BoardCellElementsSerializable;
    static constexpr auto Fields = std::make_tuple(Field("_elements", &T::_elements));
};
template <> struct eng::json::Codec<game::BoardCellElementsScriptable> {
    using T = game::BoardCellElementsScriptable;
    static constexpr auto Fields = std::make_tuple(Field("Elements", &T::Elements));
};
