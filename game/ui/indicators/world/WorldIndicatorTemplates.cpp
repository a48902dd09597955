#include "game/ui/indicators/world/WorldIndicatorTemplates.h"

#include <memory>

#include "engine/ui/Text.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/contracts/ConfigLoader.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/ui/indicators/world/BuildingInformationUIController.h"
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"

namespace game::WorldIndicatorTemplates {

void Register(eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, BuildingLevel, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<BuildingLevelIndicatorUiView>();
        view.label = &links.Get<eng::Text>("Body/Label", "label");
        view.iconRoot = &links.Find("Body/Icon", "iconRoot");
        view.levelUpIconRoot = &links.Find("Body/LevelUp", "levelUpIconRoot");
    });
    // The merge elements' configurations, for the icons of the orders' items.
    auto elements = std::make_shared<MergeElementsList>();
    for (const auto& element : ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(assets, ElementsConfigLoader::Label))
        elements->elements.emplace_back(element);
    const std::shared_ptr<const MergeElementsList> elementsList = elements;
    LayoutTemplates::Register(assets, Order, [elementsList](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<OrderLevelIndicatorUiView>();
        view.elementsList = elementsList;
        view.elementPrefab = OrderElement;
        view.spawnRoot = &links.Find("Body/Items", "spawnRoot");
    });
    LayoutTemplates::Register(assets, OrderElement, [](eng::GameObject& root, LayoutLinks& links) {
        auto& element = root.AddComponent<ElementIndicatorRootHandler>();
        element.completedRoot = &links.Find("Completed", "completedRoot");
        element.notCompleted = &links.Find("NotCompleted", "notCompleted");
        element.visualRoot = &links.Find("Visual", "visualRoot");
    });
}

} // namespace game::WorldIndicatorTemplates
