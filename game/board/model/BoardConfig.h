#pragma once
// A merge board and its cells in the board's three forms:
//
//   designer asset  BoardConfigScriptable, BoardCellScriptable   authored, loaded read-only
//   saved form      BoardConfigSerializable, BoardCellSerializable   changed by the instruction
//                   handlers, written to storage by the board service
//   read model      BoardConfigDto, BoardCellDto   made from the saved form on every change and
//                   published to the views, the processor, orders, popups and tutorials
//
// The cell in column c (0 <= c < Columns) of line l (0 <= l < Lines, line 0 at the bottom) has id
// c + l x Columns, and a board's Cells list holds Columns x Lines cells with the cell of id i at
// position i. The designer conversion establishes that order (ToSerializable); the saved form and
// the read model keep it.
//
// To change a board, take the published read model, convert it with ToSerializable(), change the
// saved form and hand it to IBoardService::UpdateBoard.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/board/generators/GeneratorConfig.h"
#include "game/board/model/BoardElement.h"
#include "game/foundation/contracts/AssetRef.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game {

class BoardCellDto;
class BoardConfigDto;

// ---- saved form --------------------------------------------------------------------------------

struct BoardCellSerializable {
    int Id = 0;
    std::shared_ptr<BoardElementSerializable> Element; // null: an empty cell

    [[nodiscard]] std::shared_ptr<BoardCellDto> ToDto() const;
};

struct BoardConfigSerializable {
    std::string BoardId;
    int Columns = 0;
    int Lines = 0;
    int Level = 0; // the upgrade level of the owning building; selects the generator's level model
    std::shared_ptr<GeneratorConfigSerializable> GeneratorConfig;
    std::vector<BoardCellSerializable> Cells;

    [[nodiscard]] std::shared_ptr<BoardConfigDto> ToDto() const;
};

// ---- read model --------------------------------------------------------------------------------

class BoardCellDto {
public:
    BoardCellDto(int id, std::shared_ptr<BoardElementDto> element) : Element(std::move(element)), _id(id) {}

    [[nodiscard]] int Id() const { return _id; }
    [[nodiscard]] BoardCellSerializable ToSerializable() const;

    std::shared_ptr<BoardElementDto> Element; // null: an empty cell

private:
    int _id;
};

class BoardConfigDto {
public:
    BoardConfigDto(std::string boardId, int columns, int lines, int level,
                   std::shared_ptr<GeneratorConfigDto> generatorConfig,
                   std::vector<std::shared_ptr<BoardCellDto>> cells);

    [[nodiscard]] const std::string& BoardId() const { return _boardId; }
    [[nodiscard]] int Columns() const { return _columns; }
    [[nodiscard]] int Lines() const { return _lines; }
    [[nodiscard]] int Level() const { return _level; }
    [[nodiscard]] const std::shared_ptr<GeneratorConfigDto>& GeneratorConfig() const {
        return _generatorConfig;
    }
    // In the order of the saved form's list.
    [[nodiscard]] const std::vector<std::shared_ptr<BoardCellDto>>& Cells() const { return _cells; }

    // The cell at that position of Cells, null out of range.
    [[nodiscard]] std::shared_ptr<BoardCellDto> GetCell(int index) const;

    [[nodiscard]] std::shared_ptr<BoardConfigSerializable> ToSerializable() const;

private:
    std::string _boardId;
    int _columns;
    int _lines;
    int _level;
    std::shared_ptr<GeneratorConfigDto> _generatorConfig;
    std::vector<std::shared_ptr<BoardCellDto>> _cells;
};

// ---- designer asset ----------------------------------------------------------------------------

struct BoardCellScriptable {
    int Id = 0;
    AssetRef<BoardElementScriptable> Element; // the element placed at the start, if any
    // Extra components for this placement only, after the element's own.
    MergeElementComponents Modificators;

    [[nodiscard]] BoardCellSerializable ToSerializable() const;
};

struct BoardConfigScriptable {
    static constexpr std::string_view Prefix = "Board_";
    // Columns and Lines of a board, designer or saved, are from 1 to this.
    static constexpr int MaxSide = 64;

    // Level 0, the generator's saved form and the normalised cells.
    [[nodiscard]] std::shared_ptr<BoardConfigSerializable> ToSerializable() const;
    // Columns x Lines cells in id order: the designer list as it is when it has exactly that many
    // entries; otherwise, for each id, the first designer cell with that id or an empty one (cells
    // with ids out of range, and later cells with an id already taken, are dropped).
    [[nodiscard]] std::vector<BoardCellScriptable> NormalisedCells() const;
    // The designer tooling's first step: a board without an id gets Prefix + a new GUID.
    void OnInit();

    std::string BoardId;
    int Columns = 7;
    int Lines = 6;
    AssetRef<GeneratorConfigScriptable> GeneratorConfig;
    std::vector<BoardCellScriptable> Cells;            // only the cells the designer filled need be present
    std::vector<TemplateReference> BackgroundElements; // cell background templates, walked in turn
};

} // namespace game

template <> struct eng::json::Codec<game::BoardCellSerializable> {
    using T = game::BoardCellSerializable;
    static constexpr auto Fields = std::make_tuple(Field("Id", &T::Id), Field("Element", &T::Element));
};
template <> struct eng::json::Codec<game::BoardConfigSerializable> {
    using T = game::BoardConfigSerializable;
    static constexpr auto Fields = std::make_tuple(
        Field("BoardId", &T::BoardId), Field("Columns", &T::Columns), Field("Lines", &T::Lines),
        Field("Level", &T::Level), Field("GeneratorConfig", &T::GeneratorConfig), Field("Cells", &T::Cells));
    // Columns and Lines from 1 to BoardConfigScriptable::MaxSide.
    static void Check(const T& value);
};
// Designer form: {"Id", "Element" (an element asset's address), "Modificators"}.
template <> struct eng::json::Codec<game::BoardCellScriptable> {
    static void Write(const game::BoardCellScriptable& value, Json& out, const Serializer& serializer);
    static void Read(const Json& in, game::BoardCellScriptable& value, const Serializer& serializer);
};
template <> struct eng::json::Codec<game::BoardConfigScriptable> {
    using T = game::BoardConfigScriptable;
    static constexpr auto Fields =
        std::make_tuple(Field("BoardId", &T::BoardId), Field("Columns", &T::Columns),
                        Field("Lines", &T::Lines), Field("GeneratorConfig", &T::GeneratorConfig),
                        Field("Cells", &T::Cells), Field("BackgroundElements", &T::BackgroundElements));
    // Columns and Lines from 1 to MaxSide: they size the board's cells.
    static void Check(const T& value);
};
