/*
 * Turns the two bare panel layouts into working panels: Build and BuildFurnace get a layout's root
 * and its links, add components to objects found by path and point their fields at one another.
 * Both take the common widgets from BuildingWidgets and the orders from OrdersStrip. The widgets
 * end up in the view's list, through which BasePanelView hands them the model when the panel is
 * linked. Providers on the root are made before the parts that keep pointers to them.
 */
#include "game/ui/planes/PanelTemplates.h"

#include <initializer_list>

#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/board/view/RendererTextureProvider.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/board/wiring/BoardInputAdapter.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "game/gui/ui/BounceButtonHandler.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/fly/FlyHandlers.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/planes/GenerateButtonHandler.h"
#include "game/ui/planes/LevelWidgets.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelWidgets.h"
#include "game/ui/planes/orders/BoardOrdersUIWidget.h"
#include "game/ui/planes/orders/OrderWidgetLayouter.h"
#include "game/ui/planes/orders/OrdersTemplates.h"

namespace game {
namespace {

eng::Slider& SliderOn(LayoutLinks& links, const char* path, const char* field) {
    eng::GameObject& object = links.Find(path, field);
    auto& slider = object.AddComponent<eng::Slider>();
    // The fill is looked up below the slider's own path, so "Top/Power/Progress" needs a
    // "Top/Power/Progress/Fill" with a RectTransform in the layout.
    slider.SetFillRect(&links.Get<eng::RectTransform>(std::string(path) + "/Fill", field));
    return slider;
}

template <typename Widget>
Widget& SelectedCellWidget(LayoutLinks& links, const char* path, BaseBoardLinkProvider& board) {
    // Widget has to offer _boardLinkProvider and openInterfaceButton. The provider is stored and
    // not its board, because the board may arrive later and the widget waits for it.
    auto& widget = links.Find(path, "selected element").AddComponent<Widget>();
    widget._boardLinkProvider = &board;
    widget.openInterfaceButton = &links.Get<Button>(path, "openInterfaceButton");
    return widget;
}

BuildingCarouselWidget& Arrow(LayoutLinks& links, const char* path, int direction) {
    // The widget sits on the arrow but shows and hides the arrow's parent, "Previous" or "Next",
    // so the layout needs that extra level. A direction of -1 walks the carousel backwards, 1
    // forwards.
    auto& widget = links.Find(path, "arrow").AddComponent<BuildingCarouselWidget>();
    widget._arrowButton = &links.Get<Button>(path, "_arrowButton");
    widget._direction = direction;
    return widget;
}

// The widgets both panels carry: the building's title, level, upgrade button and power bars, and
// the carousel arrows.
std::vector<eng::ObjectRef<UIWidget>> BuildingWidgets(LayoutLinks& links) {
    auto& title = links.Find("Top/Title", "title").AddComponent<BuildingTitleUIWidget>();
    title.titleLabel = &links.Get<eng::Text>("Top/Title", "titleLabel");
    auto& level = links.Find("Top/Level", "level").AddComponent<BuildingLevelUIWidget>();
    level.label = &links.Get<eng::Text>("Top/Level", "label");
    auto& byLevel = links.Find("Top", "levels").AddComponent<VisibilityByLevelUIWidget>();
    // The two lists are opposites: "Top/Max" is in one, the upgrade root and the power bar in the
    // other. The widget sits on "Top", which is in neither, so switching them does not switch off
    // its own object.
    byLevel.visibleOnMaxLevel = {&links.Find("Top/Max", "visibleOnMaxLevel")};
    byLevel.visibleOnNotMaxLevel = {&links.Find("Top/UpgradeRoot", "visibleOnNotMaxLevel"),
                                    &links.Find("Top/Power", "visibleOnNotMaxLevel")};
    auto& upgrade =
        links.Find("Top/UpgradeRoot/Upgrade", "upgrade").AddComponent<UpgradeBuildButtonUIWidget>();
    upgrade.button = &links.Get<Button>("Top/UpgradeRoot/Upgrade", "button");
    auto& power = links.Find("Top/Power", "power").AddComponent<UpgradeProcessByPowerUIWidget>();
    power.progressSlider = &SliderOn(links, "Top/Power/Progress", "progressSlider");
    power.prefSlider = &SliderOn(links, "Top/Power/Pref", "prefSlider");
    // The power bar sparkles and bounces when an order of this building is completed.
    eng::GameObject& bar = links.Find("Top/Power", "power");
    auto& sparkle = bar.AddComponent<ParticleHandler>();
    sparkle.destroyOnStop = false;
    MotionLibrary::AddEffect(bar.CreateChild("Sparkle"), "PowerBarSparkle");
    auto& bounce = bar.AddComponent<BounceActiveButtonHandler>();
    bounce.configureFromComponent = true;
    // The curve begins and ends at 1, so the bar comes back to its own size after swelling to 1.08
    // at the middle key.
    bounce.config.scaleCurve = eng::AnimationCurve({{0, 1}, {0.5f, 1.08f}, {1, 1}});
    bounce.config.duration = 0.4f;
    auto& fly = bar.AddComponent<FlyToNotificationsHandler>();
    fly.particleHandler = &sparkle;
    fly.bounceButtonHandler = &bounce;
    // List order is the order in which BasePanelView initialises and disposes the widgets. The two
    // Arrow calls run while the list is being filled, so a path they need must exist in the
    // layouts of both panels.
    return {&title,
            &level,
            &byLevel,
            &upgrade,
            &power,
            &Arrow(links, "Previous/Arrow", -1),
            &Arrow(links, "Next/Arrow", 1)};
}

// The orders strip under the panel's "Orders" place; the cards fly their elements from spawnArea.
BoardOrdersUIWidget& OrdersStrip(LayoutLinks& links, eng::RectTransform* spawnArea) {
    // The strip's widget goes on "Orders", while the layouter goes on "Orders/Cards", the object
    // that is also given to the strip as the cards' root.
    eng::GameObject& place = links.Find("Orders", "ordersRoot");
    eng::GameObject& cards = links.Find("Orders/Cards", "elementsRoot");
    auto& layouter = cards.AddComponent<OrderWidgetLayouter>();
    layouter.root = &links.Get<eng::RectTransform>("Orders/Cards", "root");
    layouter.left = 0;
    layouter.right = 0;
    layouter.spacing = OrdersTemplates::StripSpacing;
    auto& strip = place.AddComponent<BoardOrdersUIWidget>();
    strip.prefab = OrdersTemplates::OrderCard;
    strip.prefabDaily = OrdersTemplates::DailyOrderCard;
    strip.elementsRoot = &cards;
    strip.orderWidgetLayouter = &layouter;
    // The caller picks where the flight starts: the board's picture on the merge table, the whole
    // "Panel" on the furnace, which has no board picture.
    strip.spawnAreaBoardToWidgetAnim = spawnArea;
    return strip;
}

// One burn mode button: the toggle view gets two child objects to choose between, and the selector
// element ties it to a mode. For "Panel/Modes/Low" the children are "Panel/Modes/Low/Selected" and
// "Panel/Modes/Low/Unselected". mode is the one the button stands for; lit lists the modes at
// which it shows as selected.
ModeSelectorElement& ModeButton(LayoutLinks& links, const std::string& path, FurnaceMode mode,
                                std::vector<FurnaceMode> lit) {
    eng::GameObject& object = links.Find(path, "selectorElements");
    auto& toggle = object.AddComponent<ModeToggleView>();
    toggle.selectedRoot = &links.Find(path + "/Selected", "selectedRoot");
    toggle.unSelectedRoot = &links.Find(path + "/Unselected", "unSelectedRoot");
    auto& element = object.AddComponent<ModeSelectorElement>();
    element.modeToggleView = &toggle;
    element.currentMode = mode;
    element.allModes = std::move(lit);
    return element;
}

// The shared widgets come first and the orders strip is appended, so the strip is initialised
// last. The mode buttons go into selectorElements and not into the widget list, so BasePanelView's
// loops do not reach them.
void BuildFurnace(eng::GameObject& root, LayoutLinks& links) {
    auto& view = root.AddComponent<FurnacePanelView>();
    view.widgets = BuildingWidgets(links);
    view.widgets.emplace_back(
        &OrdersStrip(links, &links.Get<eng::RectTransform>("Panel", "spawnAreaBoardToWidgetAnim")));
    view.closeContextButton = &links.Get<Button>("Close", "closeContextButton");
    view.anotherCloseContextButton = &links.Get<Button>("Back", "anotherCloseContextButton");
    view.ordersRoot = &links.Find("Orders", "ordersRoot");
    view.income = &links.Get<eng::Text>("Panel/Income/Value", "income");
    view.outCome = &links.Get<eng::Text>("Panel/Outcome/Value", "outCome");
    // A button lights at its own mode only: the row reads as three choices, and the lit one is the
    // fire in force (a lit Low beside a lit High read as two fires, and a second tap on High, which
    // steps the fire down, looked like the way to keep it high).
    view.selectorElements = {
        &ModeButton(links, "Panel/Modes/Off", FurnaceMode::None, {FurnaceMode::None}),
        &ModeButton(links, "Panel/Modes/Low", FurnaceMode::Mode1, {FurnaceMode::Mode1}),
        &ModeButton(links, "Panel/Modes/High", FurnaceMode::Mode2, {FurnaceMode::Mode2})};
}

// Registers the object under each key while it is enabled: the board tutorials find the open
// board's picture, its generator and its order cards by these keys.
void Identify(eng::GameObject& object, std::initializer_list<const char*> keys) {
    // A provider component holds one key, so an object known under two names gets two components:
    // the board's picture answers to both "board-raw-image" and "board-hostel-raw-image".
    for (const char* key : keys) {
        auto& identifier = object.AddComponent<InstanceKeyProvider>();
        identifier.key = key;
        identifier.staticIdentify = true;
        identifier.registerType = RegisterType::RegisterByEnable;
    }
}

// Builds the merge table. The board, texture and generator providers live on the root and are made
// first, because the input adapter, the generate button and the selected-element widgets keep
// pointers to them.
void Build(eng::GameObject& root, LayoutLinks& links) {
    auto& view = root.AddComponent<MergeTablePanelView>();
    auto& board = root.AddComponent<DumpBoardProvider>();
    auto& texture = root.AddComponent<MergeRendererTextureProvider>();
    auto& generators = root.AddComponent<BoardGeneratorProvider>();
    generators.boardLinkProvider = &board;

    // The board: its camera's picture, and the pointer forwarded to it.
    eng::GameObject& boardObject = links.Find("Board", "inputBoard");
    auto& image = boardObject.AddComponent<eng::RawImage>();
    auto& adapter = boardObject.AddComponent<BoardInputAdapter>();
    adapter.boardProvider = &board;
    // The picture and the pointer area are the same object, so the rect used for input has the
    // bounds of the image that shows the board.
    adapter.renderRectTransform = &links.Get<eng::RectTransform>("Board", "renderRectTransform");
    adapter.drawer = &image;
    adapter.rendererTextureProvider = &texture;
    view.inputBoard = &boardObject;
    Identify(boardObject,
             {MergeTablePanelTemplate::BoardImageKey, MergeTablePanelTemplate::ShelterBoardImageKey});
    view.ordersRoot = &links.Find("Orders", "ordersRoot");
    view.closeContextButton = &links.Get<Button>("Close", "closeContextButton");
    view.upgradeButtonRoot = &links.Find("Top/UpgradeRoot", "upgradeButtonRoot");

    // The generate button and its countdown.
    eng::GameObject& generate = links.Find("Generate", "buttonHandler");
    auto& button = generate.AddComponent<GenerateButtonHandler>();
    button.button = &links.Get<Button>("Generate", "button");
    button.generatorProvider = &generators;
    button.boardProvider = &board;
    button._imageAnimator = &generate.AddComponent<eng::Animator>();
    button._imageAnimator->SetController(MotionLibrary::Controller("GenerateButton"));
    button.iconRoot = &links.Find("Generate/Icon", "iconRoot");
    button.thunderImageComponent = &links.Find("Generate/Thunder", "thunderImageComponent");
    auto& cooldown =
        links.Find("Generate/Cooldown", "_cooldownButtonHandler").AddComponent<CooldownButtonHandler>();
    auto& fill = links.Get<eng::Image>("Generate/Cooldown/Fill", "_fillImage");
    // Set here whatever type the layout gave the image, because the cooldown handler uses it as a
    // fill.
    fill.SetType(eng::ImageType::Filled);
    cooldown._fillImage = &fill;
    cooldown._timerText = &links.Get<eng::Text>("Generate/Cooldown/Time", "_timerText");
    button._cooldownButtonHandler = &cooldown;
    view.buttonHandler = &button;
    Identify(generate,
             {MergeTablePanelTemplate::SawmillGeneratorKey, MergeTablePanelTemplate::ShelterGeneratorKey});
    Identify(links.Find("Orders/Cards", "elementsRoot"), {MergeTablePanelTemplate::OrdersContainerKey});

    std::vector<eng::ObjectRef<UIWidget>> widgets = BuildingWidgets(links);
    auto& info = SelectedCellWidget<GetInformationAboutSelectedMergeElementUIWidget>(links, "Info", board);
    auto& remove = SelectedCellWidget<RemoveSelectedMergeElementUIWidget>(links, "Remove", board);
    widgets.emplace_back(&info);
    widgets.emplace_back(&remove);
    // Reads the rect that was given to the adapter above, so it has to stay after that assignment;
    // earlier, the strip would get no spawn area.
    widgets.emplace_back(&OrdersStrip(links, adapter.renderRectTransform.Get()));
    view.widgets = std::move(widgets);
}

} // namespace

// Ties the addresses to their build functions, which are local to this source and are reached
// through this registration.
void PanelTemplates::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, MergeTablePanelTemplate::Address, Build);
    LayoutTemplates::Register(assets, FurnacePanelTemplate::Address, BuildFurnace);
}

} // namespace game
