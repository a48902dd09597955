#pragma once
// The merge board's object templates, registered as template builders by address. Their sprites are
// named after what they show ("board/elements/sawmill_lumbert_2", "board/ice/frost"); the window
// draws each as its picture of content/common/SpriteGlyphs.
//
//   board/BoardView                  the board view (BoardBehaviour with its camera, elements root,
//                                    generator, selection and merge sound)
//   board/selection                  the selection frame
//   board/elements/<name>            an element's view, for every element of "config_elements"
//   ui/elements/<name>               an element's interface icon
//   board/generators/<name>          a generator's interface icon, for every generator listed in
//                                    common/catalogue/GeneratorsList
//   board/modificators/{hider,blocker}        the cover and lock overlays
//   board/backgrounds/{cell-light,cell-dark}  the cell backgrounds
#include <memory>
#include <string>

namespace eng {
class AudioMixerGroup;
}
namespace eng::assets {
class AssetDatabase;
}

namespace game {

struct BoardTemplates {
    static constexpr const char* BoardView = "board/BoardView";
    static constexpr const char* Selection = "board/selection";
    static constexpr const char* Hider = "board/modificators/hider";
    static constexpr const char* Blocker = "board/modificators/blocker";
    static constexpr const char* CellLight = "board/backgrounds/cell-light";
    static constexpr const char* CellDark = "board/backgrounds/cell-dark";
    static constexpr const char* GeneratorsListAddress = "common/catalogue/GeneratorsList";
    // The merge sound's clip, and its length when the file cannot be read.
    static constexpr const char* MergeChime = "audio/merge_item";
    // The board's effects: an element destroyed, a blocker or hider removed, a merge, a produce.
    static constexpr const char* DestroyPuff = "board/effects/destroy";
    static constexpr const char* OverlayPuff = "board/effects/overlay-removed";
    static constexpr const char* MergeBurst = "board/effects/merge";
    static constexpr const char* ProduceEffect = "board/effects/produce";
    static constexpr float MergeChimeSeconds = 0.4f;

    static constexpr int CellSortingOrder = 0;
    static constexpr int SelectionSortingOrder = 5;
    static constexpr int ElementSortingOrder = 10;

    // Registers every template above; the element and generator ones from the designer data. The
    // merge sound plays through effects (none: unmixed).
    static void Register(eng::assets::AssetDatabase& assets,
                         std::shared_ptr<eng::AudioMixerGroup> effects = nullptr);
};

} // namespace game
