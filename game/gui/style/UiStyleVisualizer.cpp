/*
 * Holds one palette for the whole process, loaded on the first Instance call from whatever
 * UseResources supplied, and looks colours up in it through a cache.
 */
#include "game/gui/style/UiStyleVisualizer.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/json/Serializer.h"

namespace game {
namespace {

struct Loaded {
    std::shared_ptr<eng::assets::AssetDatabase> resources;
    std::shared_ptr<const UiStyleVisualizer> instance;
    // Marks the attempt, not its success: a failed load leaves instance null and is not repeated
    // until Reset.
    bool hasInstance = false;
    eng::Signal<> colorChanged;
};

Loaded& State() {
    static Loaded loaded;
    return loaded;
}

} // namespace

const UiStyleVisualizer* UiStyleVisualizer::Instance() {
    Loaded& s = State();
    if (!s.hasInstance) {
        s.hasInstance = true;
        if (s.resources) s.instance = s.resources->Load<UiStyleVisualizer>(ResourceName);
    }
    if (!s.instance) eng::Log::Error(MissingLine);
    return s.instance.get();
}

void UiStyleVisualizer::UseResources(std::shared_ptr<eng::assets::AssetDatabase> resources) {
    State().resources = std::move(resources);
    Reset();
}

void UiStyleVisualizer::Reset() {
    // Drops only the palette; the resources and the signal's connections stay. A pointer from
    // Instance should not be kept past this, as its owner may be gone.
    State().instance = nullptr;
    State().hasInstance = false;
}

eng::Signal<>& UiStyleVisualizer::OnColorChanged() { return State().colorChanged; }

eng::Color UiStyleVisualizer::TryGetColor(ColorUiPaletteType colorType) const {
    if (const auto cached = paletteSettingsCache.find(colorType); cached != paletteSettingsCache.end())
        return cached->second.color;
    for (const ColorPair& pair : paletteSettings)
        if (pair.paletteType == colorType) {
            paletteSettingsCache.emplace(colorType, pair);
            return pair.color;
        }
    // Misses are not cached, so a type without an entry is searched for again on each call.
    return errorColor;
}

} // namespace game
