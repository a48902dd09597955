#pragma once
// The text a saved board is written as, made again only where the board changed.
//
// A board is written whole after every change, and a change touches a few cells; turning the
// unchanged cells into JSON again each time was most of a board write. Each cell's text is kept with
// what it was made from. Nothing in a saved board is changed in place (a change gives the cell a new
// element object, a changed component is a new component object, see BoardService.h and
// InstructionHandlers.h), so a cell still reads as it did when it holds the same element object, or
// an element of the same id with the same component objects (an element made again from the
// catalogue shares the catalogue's components). The same holds for the board's own fields with its
// generator object. The text is the one eng::json::Serialize makes of the whole entry, byte for byte:
// the cells are spliced into the entry's own text at the end of its "Cells" list.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Result.h"
#include "engine/json/SerializerSettings.h"
#include "game/board/model/BoardSaveModel.h"

namespace game {

class BoardSaveText {
public:
    // The entry as Serialize(entry, settings) writes it, or its failure.
    [[nodiscard]] eng::json::Result<std::string> Write(const BoardModelSerializable& entry,
                                                       const eng::json::SerializerSettings& settings);

private:
    // What a kept text was made from. The objects are held so that their addresses cannot be taken
    // by others while the text is kept.
    struct Cell {
        int id = 0;
        std::shared_ptr<const BoardElementSerializable> element;
        std::string text;
    };
    struct Envelope {
        std::string keyId;
        std::string boardId;
        int columns = 0;
        int lines = 0;
        int level = 0;
        std::shared_ptr<const GeneratorConfigSerializable> generator;
        std::string text; // the entry without cells, "]}}" cut off; empty: none kept
    };

    [[nodiscard]] bool KeptFor(const Cell& kept, const BoardCellSerializable& cell) const;

    Envelope _envelope;
    std::vector<Cell> _cells;
    // The settings the kept texts were made with; other settings, or more converters, start afresh.
    const eng::json::SerializerSettings* _settings = nullptr;
    size_t _converterCount = 0;
};

} // namespace game
