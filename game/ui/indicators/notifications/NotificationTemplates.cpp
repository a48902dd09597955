/*
 * Binds each notification card address to a setup function that adds the card's component to the
 * layout's root and points its scene fields at objects found by path. The paths must match the
 * layouts, and Register and Unregister must cover the same addresses.
 */
#include "game/ui/indicators/notifications/NotificationTemplates.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/notifications/NotificationCards.h"

namespace game::NotificationTemplates {

void Register(eng::assets::AssetDatabase& assets) {
    // These three cards differ only in their layout: the component has no scene fields to link, so
    // one setup function serves them all.
    for (const char* address : {ColonistCard, WarmCard, NewDayCard})
        LayoutTemplates::Register(assets, address, [](eng::GameObject& root, LayoutLinks&) {
            root.AddComponent<SimpleLocationNotificationUIElement>();
        });
    LayoutTemplates::Register(assets, ExpeditionCard, [](eng::GameObject& root, LayoutLinks& links) {
        // The button is taken from Content itself, not from a child of it.
        root.AddComponent<ExpeditionLocationNotificationUIElement>().enterBuildingButton =
            &links.Get<Button>("Content", "enterBuildingButton");
    });
    LayoutTemplates::Register(assets, BuildingCard, [](eng::GameObject& root, LayoutLinks& links) {
        auto& card = root.AddComponent<ConstructBuildingNotification>();
        card.enterBuildingButton = &links.Get<Button>("Content", "enterBuildingButton");
        // Find yields the object and Get a component on it; the icon root is only a parent for the
        // loaded icon, so the object is enough.
        card.iconRoot = &links.Find("Content/Icon", "iconRoot");
    });
    LayoutTemplates::Register(assets, OrderCard, [](eng::GameObject& root, LayoutLinks& links) {
        auto& card = root.AddComponent<OrderCompleteNotification>();
        card.enterBuildingButton = &links.Get<Button>("Content", "enterBuildingButton");
        card.iconRoot = &links.Find("Content/Icon", "iconRoot");
        // The same object as iconRoot, so whatever moves or hides one affects the other.
        card.slideRoot = &links.Find("Content/Icon", "slideRoot");
        // Both text variants are linked, as only the notification decides whether the card shows
        // its slider.
        card.withSliderText = &links.Find("Content/WithSlider", "withSliderText");
        card.noSliderText = &links.Find("Content/NoSlider", "noSliderText");
        eng::GameObject& bar = links.Find("Content/Slider", "_slider");
        // The slider is added in code, so its fill has to be connected here too; the card later
        // only sets values on it.
        auto& slider = bar.AddComponent<eng::Slider>();
        slider.SetFillRect(&links.Get<eng::RectTransform>("Content/Slider/Fill", "fill"));
        card._slider = &slider;
        eng::GameObject& burst = links.Find("Content/Sparkle", "particleHandler");
        auto& sparkle = burst.AddComponent<ParticleHandler>();
        // The card keeps a reference to this handler, so the burst object should not be destroyed
        // when its effect stops.
        sparkle.destroyOnStop = false;
        // The effect goes on the same object as the handler that plays it.
        MotionLibrary::AddEffect(burst, "OrderCompleteBurst");
        card.particleHandler = &sparkle;
    });
    LayoutTemplates::Register(assets, ExhaustionCard, [](eng::GameObject& root, LayoutLinks& links) {
        auto& card = root.AddComponent<ResourceExhaustingUIElement>();
        card.iconRoot = &links.Find("Content/Icon", "iconRoot");
        card.description = &links.Get<eng::Text>("Content/Description", "description");
        card.timerText = &links.Get<eng::Text>("Content/Timer", "timerText");
        // Unlike the other cards, this one has its button on a separate child, Content/Go.
        card.goToFurnaceButton = &links.Get<Button>("Content/Go", "goToFurnaceButton");
    });
}

void Unregister() {
    // A card added to Register needs its address here as well, or its template stays registered.
    for (const char* address :
         {ColonistCard, WarmCard, NewDayCard, ExpeditionCard, BuildingCard, OrderCard, ExhaustionCard})
        LayoutTemplates::Unregister(address);
}

} // namespace game::NotificationTemplates
