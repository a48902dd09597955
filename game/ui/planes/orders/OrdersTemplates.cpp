/*
 * Registers the builders that turn the orders strip's layouts into working cards and items, by
 * adding the view components and pointing their fields at the layout's named objects.
 * Configurations are loaded once, in Register, and captured by the builders, so the cards share
 * one set of animation data and the items one list of merge elements. The completion burst is the
 * exception: it has no layout and is put together wholly in code.
 */
#include "game/ui/planes/orders/OrdersTemplates.h"

#include <memory>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "game/gui/ui/Button.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/ui/planes/orders/OrderCompleteAnimator.h"

namespace game::OrdersTemplates {
namespace {

// The three animation configurations in one value, so that a builder can capture them together;
// copying it copies pointers, not curves.
struct CardAnimations {
    std::shared_ptr<const CompleteOrderVisualConfig> complete;
    std::shared_ptr<const DoneOrderVisualConfig> done;
    std::shared_ptr<const NewOrderVisualConfig> appear;
};

// Adds the view first and the animator second, because the animator takes a pointer to the view
// and reuses the rectTransform already set on it. A path or name changed in the layout has to be
// changed here too.
void BuildCard(eng::GameObject& root, LayoutLinks& links, const CardAnimations& animations) {
    auto& card = root.AddComponent<WidgetOrderUIView>();
    card.prefab = OrderCardItem;
    card.elementsRoot = &links.Find("Items", "elementsRoot");
    card.iconRoot = &links.Find("Icon", "iconRoot");
    card.rectTransform = &links.Get<eng::RectTransform>("", "rectTransform");
    card.leftOffset = LeftOffset;
    card.rightOffset = RightOffset;
    card.spacing = Spacing;
    card.elementWidth = ElementWidth;
    auto& animator = root.AddComponent<OrderCompleteAnimator>();
    animator.config = animations.complete;
    animator.doneVisualConfig = animations.done;
    animator.newOrderVisualConfig = animations.appear;
    animator.canvasGroup = &links.Get<eng::CanvasGroup>("", "canvasGroup");
    animator.widgetOrderItemUIView = &card;
    animator.rectTransform = card.rectTransform;
    animator.widthRoot = &links.Get<eng::RectTransform>("Slot", "widthRoot");
    // The strip's gap, not the card's inner Spacing: a disappearing card shrinks to -10, which
    // cancels the gap of 10 after it. The layouter's spacing has to equal this value, or the
    // neighbours would jump when the card is removed.
    animator.spacing = StripSpacing;
}

} // namespace

void Register(eng::assets::AssetDatabase& assets) {
    // Registered straight with the template registry, hence the RectTransform added by hand before
    // the effect.
    eng::TemplateRegistry::Register(CompleteBurst, [](eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>();
        root.AddComponent<ParticleHandler>();
        MotionLibrary::AddEffect(root, "OrderCompleteBurst");
    });
    // The order of the initializers must follow the fields of CardAnimations: complete, done,
    // appear. The types differ, so a swap does not compile.
    const CardAnimations animations{
        ConfigLoader::Load<CompleteOrderVisualConfig>(assets, CompleteOrderVisualConfig::Address),
        ConfigLoader::Load<DoneOrderVisualConfig>(assets, DoneOrderVisualConfig::Address),
        ConfigLoader::Load<NewOrderVisualConfig>(assets, NewOrderVisualConfig::Address)};
    // Captured by value: the builder runs after Register has returned, and its copy keeps the
    // configurations alive.
    const auto card = [animations](eng::GameObject& root, LayoutLinks& links) {
        BuildCard(root, links, animations);
    };
    // Both cards go through the same builder, so the daily card's layout needs the same object
    // names as the order card's.
    LayoutTemplates::Register(assets, OrderCard, card);
    LayoutTemplates::Register(assets, DailyOrderCard, card);
    // The merge elements' configurations, for the icons of the items.
    auto elements = std::make_shared<MergeElementsList>();
    for (const auto& element :
         ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(assets, ElementsConfigLoader::Label))
        elements->elements.emplace_back(element);
    // The list is complete before it is handed on as const; from here the item builders share it
    // for reading only.
    const std::shared_ptr<const MergeElementsList> elementsList = elements;
    LayoutTemplates::Register(assets, OrderCardItem,
                              [elementsList](eng::GameObject& root, LayoutLinks& links) {
                                  auto& item = root.AddComponent<WidgetOrderItemUIView>();
                                  item.completeRoot = {&links.Find("Done", "completeRoot")};
                                  // The whole item opens its merge chain while it is still wanted; a
                                  // done item leaves the tap to its card, which collects the order.
                                  item.nonCompleteRoot = {&links.Find("NotDone", "nonCompleteRoot"),
                                                          &links.Find("Info", "infoElementRoot")};
                                  item.iconRoot = &links.Find("Icon", "iconRoot").transform();
                                  // The same object is also listed in nonCompleteRoot above, so it
                                  // is switched with the rest of the not-done state as well as
                                  // being reachable by itself.
                                  item.infoElementRoot = &links.Find("Info", "infoElementRoot");
                                  item.elementInfoButton = &links.Get<Button>("Info", "elementInfoButton");
                                  item.elementsList = elementsList;
                              });
}

} // namespace game::OrdersTemplates
