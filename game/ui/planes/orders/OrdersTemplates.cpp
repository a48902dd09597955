#include "game/ui/planes/orders/OrdersTemplates.h"

#include <memory>

#include "engine/ui/RectTransform.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/contracts/ConfigLoader.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/WidgetOrderUIView.h"

namespace game::OrdersTemplates {
namespace {

void BuildCard(eng::GameObject& root, LayoutLinks& links) {
    auto& card = root.AddComponent<WidgetOrderUIView>();
    card.prefab = OrderCardItem;
    card.elementsRoot = &links.Find("Items", "elementsRoot");
    card.iconRoot = &links.Find("Icon", "iconRoot");
    card.rectTransform = &links.Get<eng::RectTransform>("", "rectTransform");
    card.leftOffset = LeftOffset;
    card.rightOffset = RightOffset;
    card.spacing = Spacing;
    card.elementWidth = ElementWidth;
}

} // namespace

void Register(eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, OrderCard, BuildCard);
    LayoutTemplates::Register(assets, DailyOrderCard, BuildCard);
    // The merge elements' configurations, for the icons of the items.
    auto elements = std::make_shared<MergeElementsList>();
    for (const auto& element : ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(assets, ElementsConfigLoader::Label))
        elements->elements.emplace_back(element);
    const std::shared_ptr<const MergeElementsList> elementsList = elements;
    LayoutTemplates::Register(assets, OrderCardItem, [elementsList](eng::GameObject& root, LayoutLinks& links) {
        auto& item = root.AddComponent<WidgetOrderItemUIView>();
        item.completeRoot = {&links.Find("Done", "completeRoot")};
        item.nonCompleteRoot = {&links.Find("NotDone", "nonCompleteRoot")};
        item.iconRoot = &links.Find("Icon", "iconRoot").transform();
        item.infoElementRoot = &links.Find("Info", "infoElementRoot");
        item.elementInfoButton = &links.Get<Button>("Info", "elementInfoButton");
        item.elementsList = elementsList;
    });
}

} // namespace game::OrdersTemplates
