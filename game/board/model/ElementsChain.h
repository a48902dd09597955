#pragma once
// Merge chains: a chain is the ordered list of the elements of one merge progression, lowest
// first. Two equal elements of a chain merge into the chain's next element; the last element of a
// chain never merges. ChainElementsList is the designer list of all chains that tutorials read.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/board/model/BoardElement.h"
#include "game/foundation/contracts/AssetRef.h"

namespace game {

// Designer asset.
struct ElementsChain {
    // A new list of the element ids, in chain order.
    [[nodiscard]] std::vector<std::string> ChainElements() const;
    // The first position of the element id in the chain, -1 when it is not there.
    [[nodiscard]] int IndexOf(std::string_view elementId) const;
    [[nodiscard]] bool Contains(std::string_view elementId) const { return IndexOf(elementId) >= 0; }

    std::vector<AssetRef<BoardElementScriptable>> Chain;
};

// Designer asset: every chain of the game.
struct ChainElementsList {
    // A new list holding the same chains.
    [[nodiscard]] std::vector<std::shared_ptr<const ElementsChain>> GetElements() const;

    std::vector<AssetRef<ElementsChain>> chainElements;
};

} // namespace game

template <> struct eng::json::Codec<game::ElementsChain> {
    static constexpr auto Fields = std::make_tuple(Field("Chain", &game::ElementsChain::Chain));
};
template <> struct eng::json::Codec<game::ChainElementsList> {
    static constexpr auto Fields =
        std::make_tuple(Field("chainElements", &game::ChainElementsList::chainElements));
};
