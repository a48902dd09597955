#pragma once
// An identifier whose key is typed by the designer ("board-raw-image").
#include <string>

#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {

class InstanceKeyProvider final : public GameObjectIdentifier {
public:
    [[nodiscard]] std::string Key() const override { return key; }

    // ---- scene data ---------------------------------------------------------------------------
    std::string key;
};

} // namespace game
