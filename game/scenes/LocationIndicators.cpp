#include "game/scenes/LocationIndicators.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/UiBuilder.h"
#include "game/ui/indicators/world/BuildingInformationUIController.h"
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"
#include "game/ui/indicators/world/WorldIndicatorTemplates.h"

namespace game::LocationIndicators {
namespace {

template <typename Controller>
Controller& Add(eng::Scene& scene, std::string name, std::string mark, MinMaxValue<float> range, int order) {
    eng::GameObject& root = UiBuilder::CanvasRoot(scene, std::move(name), SortingOrder + order);
    auto& controller = root.AddComponent<Controller>();
    controller.canvas = root.GetComponent<eng::Canvas>();
    controller.progressView = std::move(mark);
    controller.visibilityCameraRange = range;
    return controller;
}

} // namespace

void Build(eng::Scene& scene) {
    const MinMaxValue<float> buildings{BuildingMarksMinSize, BuildingMarksMaxSize};
    Add<BuildingInformationUIController>(scene, "BuildingLevelIndicators", WorldIndicatorTemplates::BuildingLevel,
                                         buildings, 0);
    Add<LocationOrderIndicatorUIController>(scene, "OrderIndicators", WorldIndicatorTemplates::Order, buildings, 1);
}

} // namespace game::LocationIndicators
