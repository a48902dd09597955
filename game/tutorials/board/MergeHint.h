#pragma once
// The designer records of the merge tutorials: one merge the player is led through, and one forced
// output of the board's generator.
#include <string>
#include <tuple>

#include "engine/json/Codec.h"

namespace game {

struct MergeHint {
    int CellFrom = 0;                 // cell (index in the board's cell list) of the element to drag
    int CellTo = 0;                   // cell of the drop target, where the merged element lands
    std::string Item;                 // the element that must stand in CellTo for the merge to count
    std::string mergeElementEventKey; // the analytics step sent when it is done; blank: none
};

struct GeneratorWhiteListItem {
    int CellId = 0;      // cell into which the generator puts its next element
    std::string Element; // the element it must produce there
};

} // namespace game

template <> struct eng::json::Codec<game::MergeHint> {
    static constexpr auto Fields =
        std::make_tuple(Field("CellFrom", &game::MergeHint::CellFrom),
                        Field("CellTo", &game::MergeHint::CellTo), Field("Item", &game::MergeHint::Item),
                        Field("mergeElementEventKey", &game::MergeHint::mergeElementEventKey));
};
template <> struct eng::json::Codec<game::GeneratorWhiteListItem> {
    static constexpr auto Fields = std::make_tuple(Field("CellId", &game::GeneratorWhiteListItem::CellId),
                                                   Field("Element", &game::GeneratorWhiteListItem::Element));
};
