/*
 * Turns a bare layout tree into a working merge table panel by adding components to its named
 * nodes and connecting them to each other. Register hands Build to the layout templates under the
 * panel's address; Build then receives the root and a lookup by node path. The board provider,
 * picture source and generator provider go on the root first, because the pointer adapter,
 * generate button and selected-cell widgets built afterwards refer to them. The finished parts are
 * stored in the view, whose Construct and Link later inject and start them.
 */
#include "game/ui/planes/MergeTablePanelTemplate.h"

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
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/ui/planes/GenerateButtonHandler.h"
#include "game/ui/planes/LevelWidgets.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelWidgets.h"

namespace game::MergeTablePanelTemplate {
namespace {

// The bar to be filled must be a child named Fill: for "Top/Power/Progress" the lookup goes to
// "Top/Power/Progress/Fill".
eng::Slider& SliderOn(LayoutLinks& links, const char* path, const char* field) {
    eng::GameObject& object = links.Find(path, field);
    auto& slider = object.AddComponent<eng::Slider>();
    slider.SetFillRect(&links.Get<eng::RectTransform>(std::string(path) + "/Fill", field));
    return slider;
}

// Works for any widget type with the fields _boardLinkProvider and openInterfaceButton. The button
// is taken from the same node that receives the widget.
template <typename Widget>
Widget& SelectedCellWidget(LayoutLinks& links, const char* path, BaseBoardLinkProvider& board) {
    auto& widget = links.Find(path, "selected element").AddComponent<Widget>();
    widget._boardLinkProvider = &board;
    widget.openInterfaceButton = &links.Get<Button>(path, "openInterfaceButton");
    return widget;
}

// The direction is the only difference between the two arrows: -1 for the previous building, 1 for
// the next.
BuildingCarouselWidget& Arrow(LayoutLinks& links, const char* path, int direction) {
    auto& widget = links.Find(path, "arrow").AddComponent<BuildingCarouselWidget>();
    widget._arrowButton = &links.Get<Button>(path, "_arrowButton");
    widget._direction = direction;
    return widget;
}

void Build(eng::GameObject& root, LayoutLinks& links) {
    // Components on the root are injected by the view's Construct, which walks its own object. One
    // on a child node is reached that way only through widgets, buttonHandler or
    // gameObjectsInject.
    auto& view = root.AddComponent<MergeTablePanelView>();
    auto& board = root.AddComponent<DumpBoardProvider>();
    auto& texture = root.AddComponent<MergeRendererTextureProvider>();
    auto& generators = root.AddComponent<BoardGeneratorProvider>();
    generators.boardLinkProvider = &board;

    // The board: its camera's picture, and the pointer forwarded to it.
    eng::GameObject& boardObject = links.Find("Board", "inputBoard");
    auto& image = boardObject.AddComponent<eng::RawImage>();
    // The adapter gets the same board provider as the generate button and the selected-cell
    // widgets, so pointer input and buttons act on one board. Its rectangle and its image both
    // come from the Board node.
    auto& adapter = boardObject.AddComponent<BoardInputAdapter>();
    adapter.boardProvider = &board;
    adapter.renderRectTransform = &links.Get<eng::RectTransform>("Board", "renderRectTransform");
    adapter.drawer = &image;
    adapter.rendererTextureProvider = &texture;
    view.inputBoard = &boardObject;
    view.ordersRoot = &links.Find("Orders", "ordersRoot");
    // This layout has a single close button; anotherCloseContextButton stays empty.
    view.closeContextButton = &links.Get<Button>("Close", "closeContextButton");
    view.upgradeButtonRoot = &links.Find("Top/UpgradeRoot", "upgradeButtonRoot");

    // The generate button and its countdown.
    eng::GameObject& generate = links.Find("Generate", "buttonHandler");
    auto& button = generate.AddComponent<GenerateButtonHandler>();
    button.button = &links.Get<Button>("Generate", "button");
    // The generator provider was itself given this board above, so the button's two providers
    // agree on the board they mean.
    button.generatorProvider = &generators;
    button.boardProvider = &board;
    button._imageAnimator = &generate.AddComponent<eng::Animator>();
    button.iconRoot = &links.Find("Generate/Icon", "iconRoot");
    button.thunderImageComponent = &links.Find("Generate/Thunder", "thunderImageComponent");
    auto& cooldown = links.Find("Generate/Cooldown", "_cooldownButtonHandler").AddComponent<CooldownButtonHandler>();
    auto& fill = links.Get<eng::Image>("Generate/Cooldown/Fill", "_fillImage");
    // The fill image is given its type before the countdown handler receives it.
    fill.SetType(eng::ImageType::Filled);
    cooldown._fillImage = &fill;
    cooldown._timerText = &links.Get<eng::Text>("Generate/Cooldown/Time", "_timerText");
    button._cooldownButtonHandler = &cooldown;
    // Stored on its own and not among the widgets, since Link passes it the board id and Construct
    // injects it separately.
    view.buttonHandler = &button;

    // The building's widgets.
    auto& title = links.Find("Top/Title", "title").AddComponent<BuildingTitleUIWidget>();
    title.titleLabel = &links.Get<eng::Text>("Top/Title", "titleLabel");
    auto& level = links.Find("Top/Level", "level").AddComponent<BuildingLevelUIWidget>();
    level.label = &links.Get<eng::Text>("Top/Level", "label");
    // Sits on Top, the parent of the nodes it switches, so it does not deactivate its own object.
    auto& byLevel = links.Find("Top", "levels").AddComponent<VisibilityByLevelUIWidget>();
    byLevel.visibleOnMaxLevel = {&links.Find("Top/Max", "visibleOnMaxLevel")};
    // At the highest level the upgrade button's root and the power bars disappear together and
    // Top/Max takes their place; below it the reverse holds. A new node that belongs to upgrading
    // has to join this list to follow along.
    byLevel.visibleOnNotMaxLevel = {&links.Find("Top/UpgradeRoot", "visibleOnNotMaxLevel"),
                                    &links.Find("Top/Power", "visibleOnNotMaxLevel")};
    auto& upgrade = links.Find("Top/UpgradeRoot/Upgrade", "upgrade").AddComponent<UpgradeBuildButtonUIWidget>();
    upgrade.button = &links.Get<Button>("Top/UpgradeRoot/Upgrade", "button");
    auto& power = links.Find("Top/Power", "power").AddComponent<UpgradeProcessByPowerUIWidget>();
    // Both sliders show the same share of power and differ only in delay and speed, so each needs
    // its own node and fill.
    power.progressSlider = &SliderOn(links, "Top/Power/Progress", "progressSlider");
    power.prefSlider = &SliderOn(links, "Top/Power/Pref", "prefSlider");
    BuildingCarouselWidget& previous = Arrow(links, "Previous/Arrow", -1);
    BuildingCarouselWidget& next = Arrow(links, "Next/Arrow", 1);
    auto& info = SelectedCellWidget<GetInformationAboutSelectedMergeElementUIWidget>(links, "Info", board);
    auto& remove = SelectedCellWidget<RemoveSelectedMergeElementUIWidget>(links, "Remove", board);
    // Collected last, when all nine widgets exist. A widget added above but left out of this list
    // is not injected by the view's widget loop.
    view.widgets = {&title, &level, &byLevel, &upgrade, &power, &previous, &next, &info, &remove};
}

} // namespace

void Register(const eng::assets::AssetDatabase& assets) { LayoutTemplates::Register(assets, Address, Build); }

} // namespace game::MergeTablePanelTemplate
