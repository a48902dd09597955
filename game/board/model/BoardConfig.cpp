/*
 * Converts a whole board between the designer's form, the saved form and the read model, and
 * checks board sides for JSON. A designer board is first brought to one cell per position, then
 * turned into the saved form, which can become a read model and be turned back. Cells, elements
 * and the generator config convert themselves, and an absent element or generator stays null on
 * the way.
 */
#include "game/board/model/BoardConfig.h"

#include <utility>

#include "engine/core/Guid.h"
#include "engine/json/Serializer.h"
#include "game/board/model/JsonMembers.h"
#include "game/board/model/MergeComponentTypes.h"

namespace game {

std::shared_ptr<BoardCellDto> BoardCellSerializable::ToDto() const {
    return std::make_shared<BoardCellDto>(Id, Element ? Element->ToDto() : nullptr);
}

std::shared_ptr<BoardConfigDto> BoardConfigSerializable::ToDto() const {
    std::vector<std::shared_ptr<BoardCellDto>> cells;
    cells.reserve(Cells.size());
    for (const BoardCellSerializable& cell : Cells)
        cells.push_back(cell.ToDto());
    return std::make_shared<BoardConfigDto>(BoardId, Columns, Lines, Level,
                                            GeneratorConfig ? GeneratorConfig->ToDto() : nullptr,
                                            std::move(cells));
}

BoardCellSerializable BoardCellDto::ToSerializable() const {
    return BoardCellSerializable{_id, Element ? Element->ToSerializable() : nullptr};
}

BoardConfigDto::BoardConfigDto(std::string boardId, int columns, int lines, int level,
                               std::shared_ptr<GeneratorConfigDto> generatorConfig,
                               std::vector<std::shared_ptr<BoardCellDto>> cells)
    : _boardId(std::move(boardId)), _columns(columns), _lines(lines), _level(level),
      _generatorConfig(std::move(generatorConfig)), _cells(std::move(cells)) {}

// The index is a position in the list, not a cell's id. With 6 cells, 0 to 5 give a cell, while -1
// and 6 give null. The caller receives the held cell itself, not a copy.
std::shared_ptr<BoardCellDto> BoardConfigDto::GetCell(int index) const {
    if (index < 0 || index >= static_cast<int>(_cells.size())) return nullptr;
    return _cells[static_cast<size_t>(index)];
}

std::shared_ptr<BoardConfigSerializable> BoardConfigDto::ToSerializable() const {
    auto config = std::make_shared<BoardConfigSerializable>();
    config->BoardId = _boardId;
    config->Columns = _columns;
    config->Lines = _lines;
    config->Level = _level;
    config->GeneratorConfig = _generatorConfig ? _generatorConfig->ToSerializable() : nullptr;
    config->Cells.reserve(_cells.size());
    // A null cell still takes a place as a default one; skipping it would shift all later cells to
    // other positions.
    for (const auto& cell : _cells)
        config->Cells.push_back(cell ? cell->ToSerializable() : BoardCellSerializable{});
    return config;
}

// The modificators belong to the element: they are appended after its own components, and a cell
// without an element drops them. Order matters where the first matching component counts, as in
// LayerOrder.
BoardCellSerializable BoardCellScriptable::ToSerializable() const {
    BoardCellSerializable cell{Id, nullptr};
    if (!Element) return cell;
    cell.Element = Element->ToSerializable();
    cell.Element->Components.insert(cell.Element->Components.end(), Modificators.begin(), Modificators.end());
    return cell;
}

// The designer form has no level of its own here, so a board made from it starts at level 0.
std::shared_ptr<BoardConfigSerializable> BoardConfigScriptable::ToSerializable() const {
    auto config = std::make_shared<BoardConfigSerializable>();
    config->BoardId = BoardId;
    config->Columns = Columns;
    config->Lines = Lines;
    config->Level = 0;
    config->GeneratorConfig = GeneratorConfig ? GeneratorConfig->ToSerializable() : nullptr;
    for (const BoardCellScriptable& cell : NormalisedCells())
        config->Cells.push_back(cell.ToSerializable());
    return config;
}

// Gives a list whose length fits the sides. For 2 columns and 3 lines with cells of ids 0, 1, 1
// and 9, the result has ids 0 to 5: the first cell with id 1 is used, 9 is dropped, and 2 to 5 are
// empty cells.
std::vector<BoardCellScriptable> BoardConfigScriptable::NormalisedCells() const {
    // The loader keeps both sides from 1 to MaxSide; a board made otherwise has no cells.
    const auto inRange = [](int side) { return side > 0 && side <= MaxSide; };
    // Both sides are tested before the multiplication, so extreme values can neither overflow nor
    // give a negative count to reserve.
    const int count = inRange(Columns) && inRange(Lines) ? Columns * Lines : 0;
    // A list of the right length is returned as it stands, with its own order and ids.
    if (static_cast<int>(Cells.size()) == count) return Cells;
    std::vector<BoardCellScriptable> cells;
    cells.reserve(static_cast<size_t>(count));
    for (int id = 0; id < count; ++id) {
        const BoardCellScriptable* found = nullptr;
        for (const BoardCellScriptable& cell : Cells)
            if (cell.Id == id) {
                found = &cell;
                break;
            }
        cells.push_back(found ? *found : BoardCellScriptable{id, {}, {}});
    }
    return cells;
}

// A given id is kept; only an empty one is replaced, by the prefix and a new GUID, so that boards
// left without an id do not share one.
void BoardConfigScriptable::OnInit() {
    if (BoardId.empty()) BoardId = std::string(Prefix) + eng::Guid::NewGuid().ToString();
}

} // namespace game

namespace {

// Both bounds are inclusive: 1 and MaxSide pass, 0 and MaxSide + 1 fail under the member's name.
void CheckSide(std::string_view member, int side) {
    if (side < 1 || side > game::BoardConfigScriptable::MaxSide)
        eng::json::Serializer::FailMember(member, "a board side of " + std::to_string(side) +
                                                      " is not from 1 to " +
                                                      std::to_string(game::BoardConfigScriptable::MaxSide));
}

} // namespace

// Only the sides are tested; the number of cells is not compared with them.
void eng::json::Codec<game::BoardConfigSerializable>::Check(const game::BoardConfigSerializable& value) {
    CheckSide("Columns", value.Columns);
    CheckSide("Lines", value.Lines);
}

void eng::json::Codec<game::BoardConfigScriptable>::Check(const game::BoardConfigScriptable& value) {
    CheckSide("Columns", value.Columns);
    CheckSide("Lines", value.Lines);
}

// Written by hand because the modificators need MergeComponentTypes to write their list; Read must
// use the same three member names.
void eng::json::Codec<game::BoardCellScriptable>::Write(const game::BoardCellScriptable& value, Json& out,
                                                        const Serializer& serializer) {
    out = Json::object();
    out["Id"] = value.Id;
    serializer.Write(value.Element, out["Element"]);
    game::MergeComponentTypes::WriteList(value.Modificators, out["Modificators"], serializer);
}

// Anything but a JSON object fails at once, before a member is looked up.
void eng::json::Codec<game::BoardCellScriptable>::Read(const Json& in, game::BoardCellScriptable& value,
                                                       const Serializer& serializer) {
    if (!in.is_object()) Serializer::Fail("expected a cell object, found " + std::string(in.type_name()));
    game::detail::ReadMember(in, "Id", [&](const Json& m) { serializer.Read(m, value.Id); });
    game::detail::ReadMember(in, "Element", [&](const Json& m) {
        // A JSON null leaves the element reference as it was, which in a fresh cell means no
        // element.
        if (!m.is_null()) serializer.Read(m, value.Element);
    });
    game::detail::ReadMember(in, "Modificators", [&](const Json& m) {
        value.Modificators = game::MergeComponentTypes::ReadDesignerList(m, serializer);
    });
}
