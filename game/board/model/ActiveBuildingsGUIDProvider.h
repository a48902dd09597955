/*
 * Keeps a list of distinct board keys that readers can observe, while new keys enter through
 * AddKey.
 */
#pragma once
#include <string>
#include <utility>

#include "game/foundation/contracts/IActiveBuildingsGUIDProvider.h"

namespace game {

class ActiveBuildingsGUIDProvider final : public IActiveBuildingsGUIDProvider {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<BoardKey>& GUIds() const override { return _guids; }
    void AddKey(std::string boardId) override {
        BoardKey key(std::move(boardId));
        // An id already held leaves the collection untouched, so it causes no second entry.
        if (_guids.Contains(key)) return;
        _guids.Add(std::move(key));
    }

private:
    eng::rx::ReactiveCollection<BoardKey> _guids;
};

} // namespace game
