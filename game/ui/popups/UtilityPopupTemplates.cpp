/*
 * Connects the layouts of three popups to their controllers by filling the controllers' public
 * fields with objects found by path in the layout. Each registering function binds one popup and,
 * where the popup builds smaller pieces itself, registers those pieces under the same addresses it
 * hands to the controller. The paths must match the object names in the layouts, so renaming an
 * object there means changing its path here. The second argument of a lookup names the field being
 * filled.
 */
#include "game/ui/popups/UtilityPopupTemplates.h"

#include <string>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/popups/ContainerInjectionProvider.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ModeToggleView.h"
#include "game/ui/popups/common/BindPopup.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "game/ui/popups/scheduler/SchedulerPopupsController.h"
#include "game/ui/popups/settings/SettingsPopupController.h"

namespace game::UtilityPopupTemplates {
namespace {

void RegisterElementInfo(const eng::assets::AssetDatabase& assets) {
    BindPopup<MergeElementInfoPopupController>(
        assets, ElementInfoPopup, {PopupType::ElementInfoPopup, "Body/Close"},
        [](MergeElementInfoPopupController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.generatorsRoot = &links.Find("Body/Generators", "generatorsRoot");
            // The controller gets only the addresses of its two pieces; both are registered after
            // the binding below.
            popup.closedElementTemplate = ClosedElement;
            popup.buildingButtonTemplate = BuildingInfoElement;
            // Every level with the connector after it (the last level has none).
            const std::string levels = "Body/Levels/";
            for (eng::GameObject* child : links.Find("Body/Levels", "views").Children()) {
                const std::string& name = child->Name();
                // Levels also holds the separators, so only children whose name starts with
                // "Level" become views; "Separator1" is passed over. The views keep the order of
                // the children.
                if (name.rfind("Level", 0) != 0) continue;
                MergeElementInfoPopupController::Views view;
                view.root = child;
                // The paths are built from the child's own name, so each level needs a name of its
                // own: a child "Level3" gives "Body/Levels/Level3/Icon".
                view.iconRoot = &links.Find(levels + name + "/Icon", "iconRoot");
                view.levelLabel = &links.Get<eng::Text>(levels + name + "/Label", "levelLabel");
                popup.views.push_back(view);
            }
            // Separators are numbered from 1 and matched by position in the views, not by the
            // level's name. With three views, views 0 and 1 take Separator1 and Separator2 and
            // view 2 gets none. Writing the bound as i + 1 < size keeps an empty list out of the
            // loop, where size - 1 would wrap round to a huge number.
            for (size_t i = 0; i + 1 < popup.views.size(); ++i)
                popup.views[i].separator =
                    &links.Find(levels + "Separator" + std::to_string(i + 1), "separator");
        });
    LayoutTemplates::Register(assets, ClosedElement);
    LayoutTemplates::Register(assets, BuildingInfoElement, [](eng::GameObject& root, LayoutLinks& links) {
        // The type needs its game:: prefix because the address constant of the same name in this
        // namespace hides it.
        auto& element = root.AddComponent<game::BuildingInfoElement>();
        element.iconRoot = &links.Find("IconRoot", "iconRoot");
        element.button = &links.Get<Button>("", "button");
    });
}

// A wedge of the dial: its arc, its icon turned to the wedge's middle, its edges, its highlight.
// The back wedges lay the day's phases round the dial; the front ones edge them, show their icons,
// and the current phase's arc in the highlight colour.
void RegisterWedge(const eng::assets::AssetDatabase& assets, const char* address, bool front) {
    // The flag is copied into the lambda, so the setup does not depend on this call still running.
    LayoutTemplates::Register(assets, address, [front](eng::GameObject& root, LayoutLinks& links) {
        auto& wedge = root.AddComponent<SchedulePopup_Interval>();
        wedge.iconParentRoot = &links.Find("IconParent", "iconParentRoot");
        wedge.iconRoot = &links.Find("IconParent/Icon", "iconRoot");
        // A back wedge has separate objects for the current and the other phases and ends here,
        // leaving its edges and phase icons unset. A front wedge has one Highlight object for the
        // current phase and sets no counterpart for the others.
        if (!front) {
            wedge.currentIndicator = &links.Get<eng::Image>("Arc", "currentIndicator");
            wedge.actualRoot = {&links.Find("Actual", "actualRoot")};
            wedge.notActualRoot = {&links.Find("NotActual", "notActualRoot")};
            return;
        }
        wedge.currentIndicator = &links.Get<eng::Image>("Highlight/Arc", "currentIndicator");
        wedge.actualRoot = {&links.Find("Highlight", "actualRoot")};
        wedge.leftElements = {&links.Find("Left", "leftElements")};
        wedge.rightElements = {&links.Find("Right", "rightElements")};
        using P = MainSchedulePhaseTypes;
        // Each phase type is paired with the icon child of its name, so P::Eat goes with
        // "IconParent/Icon/Eat". A further phase needs both a pair here and a child of that name
        // in the front layout.
        for (const auto& [name, type] :
             {std::pair{"Work", P::Work}, std::pair{"Eat", P::Eat}, std::pair{"Sleep", P::Sleep},
              std::pair{"Expedition", P::Expedition}})
            wedge.data.push_back({type, &links.Find(std::string("IconParent/Icon/") + name, "data")});
    });
}

void RegisterScheduler(const eng::assets::AssetDatabase& assets) {
    BindPopup<SchedulerPopupsController>(
        assets, SchedulerPopup, {PopupType::SchedulerPopup, "Body/Close"},
        [](SchedulerPopupsController& popup, eng::GameObject&, LayoutLinks& links) {
            popup.elementsRoot = &links.Find("Body/Dial/Elements", "elementsRoot");
            popup.arrowRoot = &links.Find("Body/Dial/Arrow", "arrowRoot");
            popup.timerLabel = &links.Get<eng::Text>("Body/Time", "timerLabel");
            // The dial's wedges are not part of this layout; the controller knows them by these
            // addresses, which the two calls after the binding register.
            popup.frontWedgeTemplate = SchedulerWedgeFront;
            popup.backWedgeTemplate = SchedulerWedgeBack;
        });
    RegisterWedge(assets, SchedulerWedgeFront, true);
    RegisterWedge(assets, SchedulerWedgeBack, false);
}

// A switch's toggle with its selected and unselected looks.
ModeToggleView& Toggle(const LayoutLinks& links, const std::string& row) {
    const std::string path = "Body/" + row + "/Toggle";
    // The component is added here rather than looked up, so call this once for a row; a second
    // call would add a second toggle to the same object. For "Music" the path is
    // "Body/Music/Toggle", with its looks in the children On and Off.
    auto& toggle = links.Find(path, "toggle").AddComponent<ModeToggleView>();
    toggle.selectedRoot = &links.Find(path + "/On", "selectedRoot");
    toggle.unSelectedRoot = &links.Find(path + "/Off", "unSelectedRoot");
    return toggle;
}

void RegisterSettings(const eng::assets::AssetDatabase& assets) {
    BindPopup<SettingsPopupController>(
        assets, SettingsPopup, {PopupType::Settings, "Body/Close"},
        [](SettingsPopupController& popup, eng::GameObject& root, LayoutLinks& links) {
            popup.privacyButton = &links.Get<Button>("Body/Privacy", "privacyButton");
            popup.musicToggle = &Toggle(links, "Music");
            popup.soundToggle = &Toggle(links, "Sounds");
            popup.temperatureToggle = &Toggle(links, "Temperature");
            // A tap beside the popup closes it too.
            eng::GameObject& back = links.Find("Back", "button");
            // This second way to close sits on the Back object, apart from the "Body/Close" path
            // given to the binding, and is handed the popup's root.
            auto& close = back.AddComponent<PopupCloseButtonShared>();
            close.button = &links.Get<Button>("Back", "button");
            close.root = &root;
            // The popup's controller is all that takes services.
            root.AddComponent<ContainerInjectionProvider>().elements = {&popup};
        });
}

} // namespace

void Register(const eng::assets::AssetDatabase& assets) {
    RegisterElementInfo(assets);
    RegisterScheduler(assets);
    RegisterSettings(assets);
}

} // namespace game::UtilityPopupTemplates
