#pragma once
// The templates of the build tutorials: the view's layout (the request, the price hints, the build
// button hint, and what a concrete view adds) and the handler's template with its building.
#include <functional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/handlers/build_base/BaseBuild_UITutorial.h"

namespace game::BuildTutorialTemplates {

// The camera of a build tutorial stands this far in front of the settlement's picture.
inline constexpr float CameraDepth = -100;

template <typename TView>
void RegisterView(const eng::assets::AssetDatabase& assets, const std::string& address,
                  std::function<void(TView&, LayoutLinks&)> linkOwn = {}) {
    LayoutTemplates::Register(assets, address, [linkOwn](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<TView>();
        BaseBuild_UITutorial::LinkHints(view, links);
        if (linkOwn) linkOwn(view, links);
    });
}

// The handler's template under its key, showing the view at viewAddress, for the building.
template <typename THandler>
void RegisterHandler(const std::string& key, const std::string& viewAddress, const std::string& buildingKey,
                     bool shouldCloseContext, eng::Vector3 cameraOffset) {
    TutorialHandlerTemplates::Register<THandler>(key, [viewAddress, buildingKey, shouldCloseContext,
                                                       cameraOffset](eng::GameObject&, THandler& handler) {
        handler.uiPrefab = TemplateReference(viewAddress);
        handler.buildingKey = buildingKey;
        handler.shouldCloseContext = shouldCloseContext;
        handler.cameraOffset = cameraOffset;
    });
}

} // namespace game::BuildTutorialTemplates
