#pragma once
// The template of a popup: its layout file registered at the address (LayoutTemplates.h) with the
// popup's controller on the layout's root. The controller gets its popup type, keeps the layout's
// overlay mode where asked, finds its visual controller on the root and its close button at the
// close path, then the fields of its own that bind links, then its canvases and particles.
//
//   BindPopup<NextLocationPopupController>(
//       assets, NextLocationPopup, {PopupType::DailyTaskCompleted, "Body/Close"},
//       [](NextLocationPopupController& popup, eng::GameObject&, LayoutLinks& links) {
//           popup.titleLabel = &links.Get<eng::Text>("Body/Title", "titleLabel");
//       });
#include <functional>
#include <string>
#include <utility>

#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/popups/BasePopup.h"

namespace game {

struct PopupLayout {
    PopupType type = PopupType::None;
    // The close button's path in the layout; none for a popup that cannot be closed.
    const char* closePath = nullptr;
    // The location's interface draws on overlay canvases; the popups keep the overlay mode of their
    // layouts and draw above it on the popups' own sorting layer, which the popups controller gives
    // them.
    bool keepOverlay = true;
};

// The type, overlay mode, visual controller and close button of the layout.
void BindPopupLayout(BasePopup& popup, const LayoutLinks& links, const PopupLayout& layout);

template <class T>
void BindPopup(const eng::assets::AssetDatabase& assets, std::string address, PopupLayout layout,
               std::function<void(T& popup, eng::GameObject& root, LayoutLinks& links)> bind = {}) {
    LayoutTemplates::Register(assets, std::move(address),
                              [layout, bind = std::move(bind)](eng::GameObject& root, LayoutLinks& links) {
                                  auto& popup = root.AddComponent<T>();
                                  BindPopupLayout(popup, links, layout);
                                  if (bind) bind(popup, root, links);
                                  popup.FindCanvases();
                                  popup.FindParticles();
                              });
}

} // namespace game
