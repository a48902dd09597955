#pragma once
// What every drawn thing in the world has: a place in the drawing order (sorting layer, then
// sorting order; higher draws later, on top) and a material. Disabling the component hides it.
#include <memory>
#include <string>

#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace eng {

class Renderer : public Component {
public:
    [[nodiscard]] const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    [[nodiscard]] int SortingLayerValue() const { return SortingLayer::GetLayerValueFromName(_sortingLayer); }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // May be null.
    [[nodiscard]] const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

private:
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    std::shared_ptr<Material> _material;
};

} // namespace eng
