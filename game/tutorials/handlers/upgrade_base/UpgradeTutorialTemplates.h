#pragma once
// The templates of the building-upgrade tutorials: the view's layout (its two hints with their
// hands, and the dialog of a view that speaks) and the handler's template with its building.
#include <string>
#include <type_traits>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game::UpgradeTutorialTemplates {

template <typename TView>
void RegisterView(const eng::assets::AssetDatabase& assets, const std::string& address) {
    LayoutTemplates::Register(assets, address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<TView>();
        BaseUpgrade_UITutorial::LinkHints(view, links);
        if constexpr (std::is_base_of_v<BaseUpgradeDialog_UITutorial, TView>) {
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.skipButtons.push_back(view.dialog1->skipButton);
        }
    });
}

// The handler's template under its key, showing the view at viewAddress, for the building until
// it reaches neededLevel.
template <typename THandler>
void RegisterHandler(const std::string& key, const std::string& viewAddress, const std::string& buildingKey,
                     int neededLevel) {
    TutorialHandlerTemplates::Register<THandler>(
        key, [viewAddress, buildingKey, neededLevel](eng::GameObject&, THandler& handler) {
            handler.uiPrefab = TemplateReference(viewAddress);
            handler.buildingKey = buildingKey;
            handler.neededLevel = neededLevel;
        });
}

} // namespace game::UpgradeTutorialTemplates
