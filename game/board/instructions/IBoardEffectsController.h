#pragma once
#include <string>
#include <vector>

namespace game {

class IBoardEffectsController {
public:
    virtual ~IBoardEffectsController() = default;
    // Does nothing.
    virtual void SelectCell() = 0;
    // Limits the merge hint of the board's first open view (of the first open view at all when
    // boardId is empty) to these element ids.
    virtual void ProvideHintElements(std::vector<std::string> elementIds, const std::string& boardId) = 0;
};

} // namespace game
