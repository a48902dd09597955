#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

class IBoardEffectsController {
public:
    virtual ~IBoardEffectsController() = default;
    // Does nothing.
    virtual void SelectCell() = 0;
    // Limits the merge hint of the board's first open view (of the first open view at all when
    // boardId is empty) to these element ids; an empty list hints nothing, none lifts the limit.
    virtual void ProvideHintElements(std::optional<std::vector<std::string>> elementIds,
                                     const std::string& boardId) = 0;
};

} // namespace game
