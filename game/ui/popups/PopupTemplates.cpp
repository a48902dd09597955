/*
 * Registers the templates of the game's popups, of the rows and flying elements they spawn, and of
 * the icons named in configuration. For a popup or row, a callback receives the built layout,
 * looks its objects up by path and stores pointers to them in the controller's fields; icons have
 * no layout and are built in code from a sprite address. Popups name their rows by template
 * address, so the same constant must be used where the row is registered and where the popup is
 * filled. Register covers the fixed templates, while the two icon functions each need their
 * configuration object and are called separately.
 */
#include "game/ui/popups/PopupTemplates.h"

#include <string>

#include "engine/render/Animator.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/contracts/LocationUiConfig.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/UtilityPopupTemplates.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/common/BindPopup.h"
#include "game/ui/popups/common/RewardElementUI.h"
#include "game/ui/popups/common/SliderFillView.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "game/ui/popups/newstar/NewStarNotifierPopupController.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "game/ui/popups/offline/IdleRewardsPopupController.h"
#include "game/ui/popups/resetgenerator/ResetGeneratorPopupController.h"
#include "game/ui/popups/rewardfly/CountElementConfigurator.h"
#include "game/ui/popups/rewardfly/FlyRewardElementUI.h"
#include "game/ui/popups/rewardfly/RewardFlyPopupController.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"

namespace game::PopupTemplates {
namespace {

// Makes the object fill its parent: the anchors sit on the parent's corners and a zero size delta
// adds nothing to the span between them. Callers that want only a part of the parent move the
// anchors afterwards and rely on the delta staying zero. An existing RectTransform is reused.
eng::RectTransform& Stretch(eng::GameObject& object) {
    auto& rect = object.GetOrAddComponent<eng::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return rect;
}

// A plain icon is one image on the root itself, with no count label.
void BuildIcon(eng::GameObject& root, const std::string& sprite) {
    Stretch(root);
    auto& image = root.AddComponent<eng::Image>();
    image.SetSprite(sprite);
    // The icon must not catch taps, or it would take them from a button it is drawn on.
    image.SetRaycastTarget(false);
}

// Unlike the plain icon, the root carries no image: the picture and the count are children with
// their own areas, and the root holds the component that writes the count.
void BuildHugeIcon(eng::GameObject& root, const std::string& sprite) {
    Stretch(root);
    eng::GameObject& picture = root.CreateChild("Picture");
    auto& pictureRect = Stretch(picture);
    // Shares of the parent, counted from its lower left corner. In a parent of 100 by 100 the
    // picture is 76 wide (0.88 - 0.12) and 70 high (0.96 - 0.26), leaving the bottom for the
    // count.
    pictureRect.SetAnchorMin({0.12f, 0.26f});
    pictureRect.SetAnchorMax({0.88f, 0.96f});
    auto& image = picture.AddComponent<eng::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    eng::GameObject& count = root.CreateChild("Count");
    auto& countRect = Stretch(count);
    // Only the upper anchor moves, so the label keeps the full width and takes the lowest 28% of
    // the height. The picture begins at 26%, so the two overlap by 2%.
    countRect.SetAnchorMax({1, 0.28f});
    auto& label = count.AddComponent<eng::Text>();
    label.SetFontSize(40);
    label.SetAlignment(eng::TextAnchor::MiddleCenter);
    label.SetColor({1, 1, 1, 1});
    // Placed on the root rather than beside the label, so code holding the spawned icon can reach
    // it without knowing the child's name.
    auto& configurator = root.AddComponent<CountElementConfigurator>();
    configurator.countLabel = &label;
    configurator.formatter = HugeIconFormat;
}

// The address serves twice: it is the name the template is registered under and the sprite the
// icon shows. An entry without an address registers nothing.
void RegisterIcon(const TemplateReference& reference, bool huge) {
    const std::string& address = reference.AssetGUID();
    if (address.empty()) return;
    // The address is copied into the builder, since the reference it came from belongs to the
    // configuration and may be gone when the icon is built.
    eng::TemplateRegistry::Register(address, [address, huge](eng::GameObject& root) {
        if (huge)
            BuildHugeIcon(root, address);
        else
            BuildIcon(root, address);
    });
}

// The places of each layout: the children of "Spawns" in order, each with its places in order.
std::vector<RewardFlyPopupController::Data> SpawnLayouts(const eng::GameObject& spawns) {
    // Two layouts with 3 and 5 children give two entries holding 3 and 5 pointers. The index of an
    // entry is the layout's position under "Spawns", so reordering the children in the layout
    // reorders the result.
    std::vector<RewardFlyPopupController::Data> layouts;
    for (eng::GameObject* layout : spawns.Children())
        layouts.push_back({layout->Children()});
    return layouts;
}

// The slots of a building popup's rows, in order.
std::vector<eng::GameObject*> Slots(const LayoutLinks& links) {
    // Only the direct children count as slots, so a helper object placed beside them in the layout
    // would become a slot too.
    return links.Find("Body/Slots", "vacancyPlaces").Children();
}

void RegisterRows(const eng::assets::AssetDatabase& assets) {
    // The three rows differ only in their layouts; one component with one label serves them all,
    // so each layout needs a text named "Count".
    for (const char* address : {DeltaColonistsRow, DeltaWorkPlacesRow, DeltaThingsRow})
        LayoutTemplates::Register(assets, address, [](eng::GameObject& root, LayoutLinks& links) {
            root.AddComponent<DeltaColonistsUIElement>().countLabel =
                &links.Get<eng::Text>("Count", "countLabel");
        });
    LayoutTemplates::Register(assets, ManufactureBuildStateRow,
                              [](eng::GameObject& root, LayoutLinks& links) {
                                  auto& row = root.AddComponent<ManufactureBuildStateUIElement>();
                                  row.iconRoot = &links.Find("IconRoot", "iconRoot");
                                  row.counter = &links.Get<eng::Text>("Counter", "counter");
                              });
    // An upgrade compares two states, hence two icons and two texts where the build row above has
    // one of each.
    LayoutTemplates::Register(assets, ManufactureUpgradeStateRow,
                              [](eng::GameObject& root, LayoutLinks& links) {
                                  auto& row = root.AddComponent<ManufactureUpgradeStateUIElement>();
                                  row.icon1Root = &links.Find("Icon1Root", "icon1Root");
                                  row.icon2Root = &links.Find("Icon2Root", "icon2Root");
                                  row.previous = &links.Get<eng::Text>("Previous", "previous");
                                  row.next = &links.Get<eng::Text>("Next", "next");
                              });
    // The temperature row shows the same before and after pair but has no icon places to fill.
    LayoutTemplates::Register(assets, TemperatureUpgradeStateRow,
                              [](eng::GameObject& root, LayoutLinks& links) {
                                  auto& row = root.AddComponent<TemperatureUpgradeStateUIElement>();
                                  row.previous = &links.Get<eng::Text>("Previous", "previous");
                                  row.next = &links.Get<eng::Text>("Next", "next");
                              });
}

// Fills the build and the upgrade popup. They share the paths for the price, the slots and the
// body, so renaming one of these objects in a layout means changing both callbacks.
void RegisterBuildingPopups(const eng::assets::AssetDatabase& assets) {
    BindPopup<BuildPopupController>(assets, BuildPopup, {PopupType::BuildPopup, "Body/Close"},
                                    [](BuildPopupController& popup, eng::GameObject&, LayoutLinks& links) {
                                        popup.iconRoot = &links.Find("Body/Icon", "iconRoot");
                                        popup.titleLabel = &links.Get<eng::Text>("Body/Title", "titleLabel");
                                        popup.buildButton = &links.Get<Button>("Body/Action", "buildButton");
                                        popup.pricingRoot = &links.Find("Body/Price", "pricingRoot");
                                        popup.resourceCount =
                                            &links.Get<eng::Text>("Body/Price/Count", "resourceCount");
                                        popup.root = &links.Find("Body/Price/IconRoot", "root");
                                        // Rows are given as template addresses, not as objects;
                                        // RegisterRows registers the templates under the same
                                        // constants.
                                        popup.deltaColonistItem = DeltaColonistsRow;
                                        popup.deltaWorkPlaces = DeltaWorkPlacesRow;
                                        popup.buildState = ManufactureBuildStateRow;
                                        popup.vacancyPlaces = Slots(links);
                                        popup.heightRoot =
                                            &links.Get<eng::RectTransform>("Body", "heightRoot");
                                        // Both heights are handed over together with the object
                                        // they apply to, so the popup can choose between them for
                                        // each building it shows.
                                        popup.hasPriceHeight = HasPriceHeight;
                                        popup.noPriceHeight = NoPriceHeight;
                                    });
    BindPopup<UpgradeBuildPopupController>(
        assets, UpgradePopup, {PopupType::UpgradePopup, "Body/Close"},
        [](UpgradeBuildPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.iconRoot = &links.Find("Body/Icon", "iconRoot");
            popup.titleLabel = &links.Get<eng::Text>("Body/Title", "titleLabel");
            popup.currentLevelLabel = &links.Get<eng::Text>("Body/CurrentLevel", "currentLevelLabel");
            popup.nextLevelLabel = &links.Get<eng::Text>("Body/NextLevel", "nextLevelLabel");
            popup.upgradeButton = &links.Get<Button>("Body/Action", "upgradeButton");
            popup.heightRoot = &links.Get<eng::RectTransform>("Body", "heightRoot");
            popup.hasPriceHeight = HasPriceHeight;
            popup.noPriceHeight = NoPriceHeight;
            popup.pricingRoot = &links.Find("Body/Price", "pricingRoot");
            popup.resourceCount = &links.Get<eng::Text>("Body/Price/Count", "resourceCount");
            popup.iconResourceUpgradeRoot = &links.Find("Body/Price/IconRoot", "iconResourceUpgradeRoot");
            popup.deltaColonistItem = DeltaColonistsRow;
            popup.deltaThings = DeltaThingsRow;
            popup.deltaWorkPlaces = DeltaWorkPlacesRow;
            // The upgrade popup takes the row with two states here, where the build popup takes
            // the single one; a mix-up would compile, since both are addresses.
            popup.buildState = ManufactureUpgradeStateRow;
            popup.temperatureState = TemperatureUpgradeStateRow;
            popup.vacancyPlaces = Slots(links);
        });
}

// The reward views under "Body/Rewards", in order.
std::vector<RewardElementUI*> RewardViews(const LayoutLinks& links) {
    // The position in this list is the child's position in the layout. A layout without children
    // under "Body/Rewards" gives an empty list.
    std::vector<RewardElementUI*> views;
    for (eng::GameObject* view : links.Find("Body/Rewards", "rewardElementUI").Children()) {
        auto& element = view->AddComponent<RewardElementUI>();
        // The path is rebuilt from the child's name: a child "First" leads to
        // "Body/Rewards/First/Count". The names must therefore differ among the siblings, as two
        // equal ones would give the same path for both views.
        element.countLabel =
            &links.Get<eng::Text>(std::string("Body/Rewards/") + view->Name() + "/Count", "countLabel");
        element.root = &links.Find(std::string("Body/Rewards/") + view->Name() + "/Root", "root");
        views.push_back(&element);
    }
    return views;
}

// A slider drawn as the fill of its bar.
eng::Slider& Bar(eng::GameObject& root, const LayoutLinks& links, const std::string& path) {
    // The slider goes on the bar, while the view that draws its value goes on the popup's root.
    // The fill has to be a child named "Fill": for "Body/Progress" it is looked up at
    // "Body/Progress/Fill".
    eng::GameObject& bar = links.Find(path, "slider");
    auto& slider = bar.AddComponent<eng::Slider>();
    root.AddComponent<SliderFillView>().Bind(slider, links.Get<eng::RectTransform>(path + "/Fill", "fill"));
    return slider;
}

void RegisterRewardPopups(const eng::assets::AssetDatabase& assets) {
    // No "Body/Close" is passed for this popup, unlike the expedition below; the claim button is
    // the only button wired here.
    BindPopup<IdleRewardsPopupController>(
        assets, OfflineRewardPopup, {PopupType::OfflineReward},
        [](IdleRewardsPopupController& popup, eng::GameObject& root, LayoutLinks& links) {
            popup.maxDurationLabel = &links.Get<eng::Text>("Body/Max", "maxDurationLabel");
            popup.currentDurationLabel = &links.Get<eng::Text>("Body/Current", "currentDurationLabel");
            popup.progressSlider = &Bar(root, links, "Body/Progress");
            popup.claimButton = &links.Get<Button>("Body/Claim", "claimButton");
            popup.rewardElementUI = RewardViews(links);
        });
    BindPopup<ExpeditionPopupController>(
        assets, ExpeditionPopup, {PopupType::Expedition, "Body/Close"},
        [](ExpeditionPopupController& popup, eng::GameObject& root, LayoutLinks& links) {
            // The three buttons lie under this one object, so hiding it takes them all away at
            // once, whichever of them was shown.
            popup.expeditionButtonsRoot = &links.Find("Body/Buttons", "expeditionButtonsRoot");
            popup.sendButton = &links.Get<Button>("Body/Buttons/Send", "sendButton");
            popup.returnButton = &links.Get<Button>("Body/Buttons/Return", "returnButton");
            popup.claimButton = &links.Get<Button>("Body/Buttons/Claim", "claimButton");
            popup.expeditionSlider = &Bar(root, links, "Body/Progress");
            // The level text is a child of the "HasLevel" object stored below and so disappears
            // with it when the "NoLevel" object is shown in its place.
            popup.levelLabel = &links.Get<eng::Text>("Body/HasLevel/Level", "levelLabel");
            popup.timerDurationLabel = &links.Get<eng::Text>("Body/Duration", "timerDurationLabel");
            popup.actualDurationLabel = &links.Get<eng::Text>("Body/Left", "actualDurationLabel");
            popup.colonistsCountLabel = &links.Get<eng::Text>("Body/Colonists/Count", "colonistsCountLabel");
            popup.rewardElementUI = RewardViews(links);
            popup.hasLevelRoot = &links.Find("Body/HasLevel", "hasLevelRoot");
            popup.noLevelRoot = &links.Find("Body/NoLevel", "noLevelRoot");
        });
}

void RegisterBoardPopups(const eng::assets::AssetDatabase& assets) {
    BindPopup<ResetGeneratorPopupController>(
        assets, ResetGeneratorPopup, {PopupType::ResetGenerator, "Body/Close"},
        [](ResetGeneratorPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.buyEnergyButton = &links.Get<Button>("Body/Buy", "buyEnergyButton");
            popup.itemsCountText = &links.Get<eng::Text>("Body/Items", "itemsCountText");
            // Only an empty place is set here; what stands in it is left to the controller.
            popup.generatorRoot = &links.Find("Body/GeneratorRoot", "generatorRoot");
        });
}

void RegisterNoEnergyPopup(const eng::assets::AssetDatabase& assets) {
    BindPopup<NoEnergyPopupController>(
        assets, NoEnergyPopup, {PopupType::NoEnergyPopup, "Body/Close"},
        [](NoEnergyPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            // Each way of getting energy has its own root with its own button inside, so switching
            // the roots also switches which button can be tapped.
            popup.freeRoot = &links.Find("Body/Free", "freeRoot");
            popup.notFreeRoot = &links.Find("Body/NotFree", "notFreeRoot");
            // Lies outside both roots, so it stays available whichever of them is shown; it comes
            // in addition to the "Body/Close" passed above.
            popup.backCloseButton = &links.Get<Button>("Body/Back", "backCloseButton");
            popup.buyEnergyButton = &links.Get<Button>("Body/NotFree/Buy", "buyEnergyButton");
            popup.freeEnergyButton = &links.Get<Button>("Body/Free/Take", "freeEnergyButton");
        });
}

} // namespace

// Registers all templates that do not depend on the reward or building icon configurations. The
// popups handled directly below are those not covered by one of the group functions.
void Register(const eng::assets::AssetDatabase& assets) {
    RegisterNoEnergyPopup(assets);
    UtilityPopupTemplates::Register(assets);
    RegisterBoardPopups(assets);
    RegisterRows(assets);
    RegisterBuildingPopups(assets);
    RegisterRewardPopups(assets);
    BindPopup<RewardFlyPopupController>(
        assets, RewardFly, {PopupType::RewardFly},
        [](RewardFlyPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.elementsRoot = &links.Find("Elements", "elementsRoot");
            // The spawn places are read out into lists here, so the popup works with pointers and
            // needs no knowledge of the layout's names.
            popup.spawnRoot = SpawnLayouts(links.Find("Spawns", "spawnRoot"));
            // Must stay the address registered just below, where the flying element gets its
            // component.
            popup.elementTemplate = FlyRewardElement;
        });
    LayoutTemplates::Register(assets, FlyRewardElement, [](eng::GameObject& root, LayoutLinks& links) {
        auto& element = root.AddComponent<FlyRewardElementUI>();
        element.cg = &links.Get<eng::CanvasGroup>("", "cg");
    });
    BindPopup<NewStarNotifierPopupController>(
        assets, NewStarNotifier, {PopupType::NewStarNotifier},
        [](NewStarNotifierPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.starsCountLabel = &links.Get<eng::Text>("Panel/Star/Count", "starsCountLabel");
            eng::GameObject& star = links.Find("Panel/Star", "animator");
            // The animator is added and given its controller in code, so the star's layout does
            // not have to carry one.
            auto& animator = star.AddComponent<eng::Animator>();
            animator.SetController(MotionLibrary::Controller("NewStar"));
            popup.animator = &animator;
            // Sits on the star beside the animator and points back to the popup; without this
            // pointer it would not know which popup to hide.
            star.AddComponent<HidePopupByAnimationEvent>()._popup = &popup;
        });
}

// Gives each reward three templates. Only the huge icon is built with a count label; code that
// spawns a medium or small one will find no CountElementConfigurator on it.
void RegisterIcons(const RewardIconsProvider& icons) {
    for (const RewardIconsProvider::Data& entry : icons.elements) {
        RegisterIcon(entry.icons.hugeIcon, true);
        RegisterIcon(entry.icons.mediumIcon, false);
        RegisterIcon(entry.icons.smallIcon, false);
    }
}

// Building icons are always plain, without a count; entries with an empty address are passed over
// in RegisterIcon.
void RegisterBuildingIcons(const LocationUiConfig& config) {
    for (const IconsData& entry : config.icons)
        RegisterIcon(entry.icon, false);
}

} // namespace game::PopupTemplates
