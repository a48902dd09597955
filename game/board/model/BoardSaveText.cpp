/*
 * Writes a saved board's JSON while reusing text from the previous call. The text is kept in two
 * parts: the envelope, which runs up to the opening bracket of the cell list, and one text per
 * cell position. Write refreshes the parts whose source changed and joins them, so moving an
 * element from cell 3 to an empty cell 10 serializes two cells again, not the whole board.
 */
#include "game/board/model/BoardSaveText.h"

#include <string_view>
#include <utility>

#include "engine/json/Serializer.h"

namespace game {
namespace {

// How the entry's text ends when its board has no cells: the cells' texts go before "]}}".
constexpr std::string_view EmptyCellsEnd = R"("Cells":[]}})";

} // namespace

// Empty text marks a position not yet written. The same element pointer counts as unchanged, so an
// element must be replaced, not altered in place, once its text is kept; the same holds for
// components. A rebuilt element still matches if its id and component objects are the same.
bool BoardSaveText::KeptFor(const Cell& kept, const BoardCellSerializable& cell) const {
    if (kept.text.empty() || kept.id != cell.Id) return false;
    if (kept.element == cell.Element) return true;
    if (!kept.element || !cell.Element) return false;
    return kept.element->ElementId == cell.Element->ElementId &&
           kept.element->Components == cell.Element->Components; // the same component objects
}

eng::json::Result<std::string> BoardSaveText::Write(const BoardModelSerializable& entry,
                                                    const eng::json::SerializerSettings& settings) {
    if (!entry.BoardConfig) return eng::json::Serialize(entry, settings);
    // Other settings or added converters may give other text, so everything kept is dropped.
    // Settings are recognised by address, not by content.
    if (_settings != &settings || _converterCount != settings.Converters.size()) {
        _envelope = {};
        _cells.clear();
        _settings = &settings;
        _converterCount = settings.Converters.size();
    }
    const BoardConfigSerializable& board = *entry.BoardConfig;
    Envelope& envelope = _envelope;
    if (envelope.text.empty() || envelope.keyId != entry.Key.BoardId() || envelope.boardId != board.BoardId ||
        envelope.columns != board.Columns || envelope.lines != board.Lines || envelope.level != board.Level ||
        envelope.generator != board.GeneratorConfig) {
        // The board is copied without its cells, so that serializing it gives just the envelope
        // and ends in an empty list.
        auto withoutCells = std::make_shared<BoardConfigSerializable>();
        withoutCells->BoardId = board.BoardId;
        withoutCells->Columns = board.Columns;
        withoutCells->Lines = board.Lines;
        withoutCells->Level = board.Level;
        withoutCells->GeneratorConfig = board.GeneratorConfig;
        auto text =
            eng::json::Serialize(BoardModelSerializable(entry.Key, std::move(withoutCells)), settings);
        // A failure, or a text of another shape than expected: the whole entry the plain way.
        if (!text || !std::string_view(text.Value()).ends_with(EmptyCellsEnd)) {
            envelope = {};
            return eng::json::Serialize(entry, settings);
        }
        std::string cut = std::move(text).Value();
        // Cutting three characters turns a text ending in "Cells":[]}} into one ending in
        // "Cells":[ so cell texts can follow directly.
        cut.resize(cut.size() - 3); // "]}}"
        envelope = {entry.Key.BoardId(), board.BoardId,         board.Columns, board.Lines,
                    board.Level,         board.GeneratorConfig, std::move(cut)};
    }

    // Positions added here start with empty text, which KeptFor rejects, so they get written
    // below.
    _cells.resize(board.Cells.size());
    size_t cellsLength = 0;
    for (size_t i = 0; i < board.Cells.size(); ++i) {
        const BoardCellSerializable& cell = board.Cells[i];
        Cell& kept = _cells[i];
        if (KeptFor(kept, cell)) {
            // Taking over the new pointer lets the next call match on the pointer alone and
            // releases the old element.
            kept.element = cell.Element;
        } else {
            auto text = eng::json::Serialize(cell, settings);
            if (!text) {
                _cells.clear();
                return eng::json::Serialize(entry, settings); // its failure names the cell's place
            }
            kept = {cell.Id, cell.Element, std::move(text).Value()};
        }
        cellsLength += kept.text.size() + 1;
    }

    std::string out;
    // Room for one comma per cell plus the closing "]}}". Two cells of 10 and 12 characters count
    // as 24 and use 23.
    out.reserve(envelope.text.size() + cellsLength + 3);
    out += envelope.text;
    for (size_t i = 0; i < _cells.size(); ++i) {
        if (i > 0) out += ',';
        out += _cells[i].text;
    }
    out += "]}}";
    return eng::json::Result<std::string>::Success(std::move(out));
}

} // namespace game
