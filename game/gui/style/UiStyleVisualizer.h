#pragma once
// The interface's palette: named colours that the colour appliers paint graphics with. One asset
// serves the whole application, loaded once from the built-in resources on first use:
//
//   eng::Color green = UiStyleVisualizer::Instance()->TryGetColor(ColorUiPaletteType::Green);
//
// A type with no entry gives errorColor; with two entries of one type the first counts (and stays
// cached). Without the asset every access writes "No visualisation script".
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/json/Codec.h"
#include "engine/json/MathCodecs.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

enum class ColorUiPaletteType { None = 0, Green = 1, Yellow = 2, Purple = 3 };

struct ColorPair {
    ColorUiPaletteType paletteType = ColorUiPaletteType::None;
    eng::Color color;
};

class UiStyleVisualizer {
public:
    static constexpr const char* ResourceName = "UIStyleVisualizer";
    static constexpr const char* MissingLine = "No visualisation script";

    // The application's palette; null (with the error line) when the resources have none.
    [[nodiscard]] static const UiStyleVisualizer* Instance();
    // Where Instance loads from: the built-in resources of the running game (set at start-up).
    static void UseResources(std::shared_ptr<eng::assets::AssetDatabase> resources);
    // Forgets the loaded palette (and the attempt), for a new run.
    static void Reset();
    // Raised when the palette changed; the appliers paint again.
    [[nodiscard]] static eng::Signal<>& OnColorChanged();
    static void WasPaletteChanged() { OnColorChanged().Emit(); }

    [[nodiscard]] eng::Color TryGetColor(ColorUiPaletteType colorType) const;

    std::vector<ColorPair> paletteSettings;
    eng::Color errorColor{1, 0, 1, 1};

private:
    mutable std::map<ColorUiPaletteType, ColorPair> paletteSettingsCache;
};

} // namespace game

template <> struct eng::json::Codec<game::ColorPair> {
    static constexpr auto Fields = std::make_tuple(Field("paletteType", &game::ColorPair::paletteType),
                                                   Field("color", &game::ColorPair::color));
};

template <> struct eng::json::Codec<game::UiStyleVisualizer> {
    static constexpr auto Fields =
        std::make_tuple(Field("paletteSettings", &game::UiStyleVisualizer::paletteSettings),
                        Field("errorColor", &game::UiStyleVisualizer::errorColor));
};
