/*
 * Keeps layer names and the sorting-layer order in a LayerTables held by AppState, and looks them
 * up by name or index. The Define methods change those tables in place, so a lookup made earlier
 * may have given another answer. An object's own layer is not in the tables: LayerOf and SetLayer
 * work on its ObjectLayer component.
 */
#include "engine/render/Layers.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/AppStates.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// The layer and sorting layer names the game defines while it is composed, from
// the defaults.
struct LayerTables {
    // Index 3 and those from 6 up start empty, which marks a layer as unnamed.
    std::array<std::string, LayerMask::Count> layers = [] {
        std::array<std::string, LayerMask::Count> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    std::vector<std::string> sortingLayers{"Default"};
};

std::array<std::string, LayerMask::Count>& LayerNames() { return AppState<LayerTables>().layers; }

std::vector<std::string>& SortingLayerNames() { return AppState<LayerTables>().sortingLayers; }

} // namespace

void LayerMask::Define(int index, std::string name) {
    if (index < 0 || index >= Count) {
        Log::Error("Layer index {0} is out of range 0..31; layer '{1}' not defined", index, name);
        return;
    }
    LayerNames()[static_cast<size_t>(index)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = LayerNames();
    // Without the empty test, looking up "" would return the first unnamed layer (3 with the
    // default names) instead of -1. If two layers share a name, the lower index wins.
    for (size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(int index) {
    if (index < 0 || index >= Count) return {};
    return LayerNames()[static_cast<size_t>(index)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    // "Default" and "UI" give 1 | 32 = 33. The test for -1 matters because a shift by a negative
    // count is undefined.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

int LayerOf(const GameObject& object) {
    const auto* layer = object.GetComponent<ObjectLayer>();
    return layer ? layer->Value() : LayerMask::Default;
}

void SetLayer(GameObject& object, int layer) {
    if (layer < 0 || layer >= LayerMask::Count) {
        Log::Error("Layer {0} is out of range 0..31; '{1}' keeps its layer", layer, object.Name());
        return;
    }
    object.GetOrAddComponent<ObjectLayer>().SetValue(layer);
}

void SortingLayer::Define(std::initializer_list<std::string_view> namesBackToFront) {
    auto& names = SortingLayerNames();
    // Replaces the whole order, so a second call drops the names of the first. Given "Back" and
    // "Front", the list becomes "Default", "Back", "Front" with values 0, 1 and 2.
    names.assign(namesBackToFront.begin(), namesBackToFront.end());
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& names = SortingLayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) it = std::find(names.begin(), names.end(), "Default");
    return static_cast<int>(it - names.begin());
}

} // namespace eng
