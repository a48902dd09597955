#pragma once
// The privacy popup's template: its layout (content/ui/popups/PrivacyPopup.json) with the popup's
// behaviour; the layout's "Panel/Accept" button closes it and the links of "Panel/Links" open their
// pages.
namespace eng::assets {
class AssetDatabase;
}

namespace game::PrivacyPopupTemplate {

inline constexpr const char* Address = "ui/popups/PrivacyPopup";

void Register(const eng::assets::AssetDatabase& assets);

} // namespace game::PrivacyPopupTemplate
