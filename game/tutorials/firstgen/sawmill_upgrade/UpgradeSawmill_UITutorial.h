#pragma once
// The view of the sawmill upgrade tutorial: the hint at the open panel's upgrade button with its
// one-tap zone, and the hint that follows the upgrade popup's upgrade button.
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/rx/Subject.h"
#include "game/tutorials/firstgen/common/FirstGenView.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class UpgradeSawmill_UITutorial final : public FirstGenView {
public:
    static constexpr const char* Address = "ui/tutorials/UpgradeSawmill_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    VignetteView* overlayVignetteView = nullptr;
    Button* fireplaceButton = nullptr;
    eng::CanvasGroup* letsBuildCanvas = nullptr;
    eng::CanvasGroup* buildClickCanvas = nullptr;

    // 0 for each tap of the zone.
    eng::rx::Subject<uint32_t> OnZoneClicked;

    void Show() override;

    // Points at uiPosition; the first tap of the zone after this call runs action, later ones not.
    void ShowUpgradeRequest(eng::Vector3 uiPosition, std::function<void()> action);
    void HideUpgradeRequestRequest(bool isImmediately);
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable> HelpToUpgrade(eng::GameObject* target);
    void HideHelpToBuild();

    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override;

private:
    eng::rx::CompositeDisposable _request;
};

} // namespace game
