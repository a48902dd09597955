#pragma once
// The merge boards of the current location: each board's live read model, and the one road by
// which a changed board reaches its watchers and the device storage.
#include <memory>
#include <string>

#include "engine/rx/ReactiveProperty.h"
#include "game/board/model/BoardConfig.h"

namespace game {

class IBoardService {
public:
    using BoardProperty = eng::rx::IReadOnlyReactiveProperty<std::shared_ptr<const BoardConfigDto>>;

    virtual ~IBoardService() = default;
    // The board's live read model (subscribe, or read the current value); null when the board is
    // neither loaded nor a designer board. A board asked for before its building is active is served
    // from its designer asset.
    [[nodiscard]] virtual std::shared_ptr<BoardProperty> LoadBoard(const std::string& defaultBoardId) = 0;
    // Replaces the board, publishes its read model at once and saves it later in the frame loop:
    // a board is written at most once per frame, however many updates it gets in that frame.
    virtual void UpdateBoard(std::shared_ptr<BoardConfigSerializable> board) = 0;
};

} // namespace game
