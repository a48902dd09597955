#pragma once
// Object layers (0..31) and masks of them. Cameras draw, and ray casts hit, only objects whose
// layer is in their mask. The built-in names are "Default" (0), "TransparentFX" (1),
// "Ignore Raycast" (2), "Water" (4) and "UI" (5); the game names further layers with Define.
//
// An object's layer is kept in an ObjectLayer component, added on the first SetLayer; an object
// without one is on "Default".
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace eng {

class GameObject;

class LayerMask {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;
    static constexpr int Everything = ~0;
    // Every layer but "Ignore Raycast": what a ray cast uses when given no mask.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

    // Names layer index (0..31); an index out of range is an error line and no change.
    static void Define(int index, std::string name);
    // -1 for a name no layer has.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // "" for an unnamed layer.
    [[nodiscard]] static std::string LayerToName(int index);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    [[nodiscard]] static constexpr bool Contains(int mask, int layer) {
        return layer >= 0 && layer < Count && (mask & (1 << layer)) != 0;
    }
};

class ObjectLayer final : public Component {
public:
    [[nodiscard]] int Value() const { return _layer; }
    void SetValue(int layer) { _layer = layer; }

private:
    int _layer = LayerMask::Default;
};

[[nodiscard]] int LayerOf(const GameObject& object);
// Layers out of 0..31 are an error line and no change.
void SetLayer(GameObject& object, int layer);

// Sorting layers order renderers and canvases before their sorting order does. "Default" always
// exists; the game defines the full order once.
class SortingLayer {
public:
    // The names from back to front; "Default" is added at the front when missing.
    static void Define(std::initializer_list<std::string_view> namesBackToFront);
    // The position of the named layer in the drawing order; an unknown name sorts as "Default".
    [[nodiscard]] static int GetLayerValueFromName(std::string_view name);
};

} // namespace eng
