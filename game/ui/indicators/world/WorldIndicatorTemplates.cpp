/*
 * Registers, under the address of each mark, a function that adds the view component to the
 * layout's root and links its fields to the layout's children. Register is the entry point and
 * loads the shared configurations itself; the functions capture them by shared pointer, so marks
 * of one template read the same data. The child paths given here must match the layouts, so a
 * child renamed there has to be renamed here too. The two markers are registered by address alone.
 */
#include "game/ui/indicators/world/WorldIndicatorTemplates.h"

#include <memory>

#include "engine/json/Serializer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/ui/indicators/world/BuildingInformationUIController.h"
#include "game/ui/indicators/world/ColonistStatusesController.h"
#include "game/ui/indicators/world/CompleteManufactureUIController.h"
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"
#include "game/ui/indicators/world/ManufactureProgressUIController.h"

namespace game::WorldIndicatorTemplates {
namespace {

// The satiety bar's colours: red when empty, through yellow, to green when full.
eng::Gradient SatietyGradient(eng::Color empty, eng::Color half, eng::Color full) {
    eng::Gradient gradient;
    // The colour keys sit at 0, 0.5 and 1. The alpha keys hold 1 at both ends, so the bar is
    // opaque along its whole length.
    gradient.SetKeys({{empty, 0}, {half, 0.5f}, {full, 1}}, {{1, 0}, {1, 1}});
    return gradient;
}

void RegisterColonistStatus(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, ColonistStatus, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<ColonistStatusesIndicatorUIView>();
        view._frozen = &links.Find("Body/Frozen", "_frozen");
        view._hunger = &links.Find("Body/Hunger", "_hunger");
        view._hungerBar = &links.Find("Body/HungerBar", "_hungerBar");
        // The slider is added in code, and the view keeps the bar's object rather than the slider
        // itself.
        view._hungerBar->AddComponent<eng::Slider>();
        view._gradientComponent =
            &links.Find("Body/HungerBar/Fill", "_gradientComponent").AddComponent<eng::UIGradient>();
        // The second gradient is a darker shade of the first at each of the three stops; a change
        // to one needs the matching change to the other to keep the pair together.
        view._color1 =
            SatietyGradient({0.85f, 0.2f, 0.2f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.35f, 0.75f, 0.35f, 1});
        view._color2 = SatietyGradient({0.6f, 0.1f, 0.1f, 1}, {0.8f, 0.6f, 0.1f, 1}, {0.2f, 0.55f, 0.25f, 1});
    });
}

void RegisterManufactureMarks(eng::assets::AssetDatabase& assets) {
    // Loaded once per registration and captured by value, so the marks share one container and the
    // function keeps it alive.
    const auto resources = ConfigLoader::Load<ResourcesContainer>(assets, ResourcesAddress);
    LayoutTemplates::Register(assets, ManufactureProgress,
                              [resources](eng::GameObject& root, LayoutLinks& links) {
                                  auto& view = root.AddComponent<ProgressManufactureIndicatorUiView>();
                                  // Get yields a component on the named child, while Find yields
                                  // the child object itself. Both give references, so the view's
                                  // pointers are set without a null test.
                                  view.image = &links.Get<eng::Image>("Body/Fill", "image");
                                  view.iconRoot = &links.Find("Body/Icon", "iconRoot");
                                  view.affectedRoot = &links.Find("Body/Affected", "affectedRoot");
                                  view.resourcesContainer = resources;
                              });
    const auto config = ConfigLoader::Load<ManufactureProcessResultUIConfig>(
        assets, ManufactureProcessResultUIConfig::Address);
    LayoutTemplates::Register(assets, ManufactureResult, [config](eng::GameObject& root, LayoutLinks& links) {
        auto& mark = root.AddComponent<ManufactureProcessResultUIElement>();
        mark.countLabel = &links.Get<eng::Text>("Offset/Count", "countLabel");
        // Offset carries both the RectTransform and the CanvasGroup, so moving or fading it takes
        // the Count label below it along.
        mark.offsetRoot = &links.Get<eng::RectTransform>("Offset", "offsetRoot");
        mark.alphaRoot = &links.Get<eng::CanvasGroup>("Offset", "alphaRoot");
        mark.config = config;
    });
}

} // namespace

// The configurations are read during this call, not when the first mark is built, so the database
// must be able to serve them by then.
void Register(eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, BuildingLevel, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<BuildingLevelIndicatorUiView>();
        view.label = &links.Get<eng::Text>("Body/Label", "label");
        view.iconRoot = &links.Find("Body/Icon", "iconRoot");
        view.levelUpIconRoot = &links.Find("Body/LevelUp", "levelUpIconRoot");
    });
    // The merge elements' configurations, for the icons of the orders' items.
    auto elements = std::make_shared<MergeElementsList>();
    for (const auto& element :
         ConfigLoader::LoadAllWithLabel<BoardElementScriptable>(assets, ElementsConfigLoader::Label))
        elements->elements.emplace_back(element);
    // The list is complete at this point and shared as const from here on, so a view cannot alter
    // what the other order marks see.
    const std::shared_ptr<const MergeElementsList> elementsList = elements;
    LayoutTemplates::Register(assets, Order, [elementsList](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<OrderLevelIndicatorUiView>();
        view.elementsList = elementsList;
        // The item template is named by its address, not held as an object, so its own
        // registration can follow this one.
        view.elementPrefab = OrderElement;
        view.spawnRoot = &links.Find("Body/Items", "spawnRoot");
    });
    LayoutTemplates::Register(assets, OrderElement, [](eng::GameObject& root, LayoutLinks& links) {
        auto& element = root.AddComponent<ElementIndicatorRootHandler>();
        // These children hang directly under the item's root, without the Body level that the
        // order mark's layout has.
        element.completedRoot = &links.Find("Completed", "completedRoot");
        element.notCompleted = &links.Find("NotCompleted", "notCompleted");
        element.visualRoot = &links.Find("Visual", "visualRoot");
    });
    RegisterColonistStatus(assets);
    RegisterManufactureMarks(assets);
    // The two markers' layouts; their controllers link them in the scene.
    LayoutTemplates::Register(assets, TemperatureMarker);
    LayoutTemplates::Register(assets, FoodMarker);
}

} // namespace game::WorldIndicatorTemplates
