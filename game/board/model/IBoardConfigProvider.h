#pragma once
// The designer boards, loaded by the label "board_config".
#include <memory>
#include <string_view>
#include <vector>

#include "game/board/model/BoardConfig.h"

namespace game {

class IBoardConfigProvider {
public:
    virtual ~IBoardConfigProvider() = default;
    // The first loaded designer board with that BoardId, null when there is none.
    [[nodiscard]] virtual std::shared_ptr<const BoardConfigScriptable>
    GetDeafultConfig(std::string_view boardId) const = 0;
    // Every loaded designer board, in load order.
    [[nodiscard]] virtual const std::vector<std::shared_ptr<const BoardConfigScriptable>>&
    LoadAllConfigs() const = 0;
};

} // namespace game
