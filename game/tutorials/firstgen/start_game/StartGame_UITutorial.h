#pragma once
// The view of the start game tutorial: the greeting over the world temperature indicator, the
// pointer that follows the fireplace with its tap zone, the burn-mode hint and the income hint, the
// last two each under a vignette.
#include <cstdint>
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

class StartGame_UITutorial final : public FirstGenView {
public:
    static constexpr const char* Address = "ui/tutorials/StartGame_UITutorial";
    // Where the pointer stands from the fireplace, world units.
    static constexpr eng::Vector3 FireplaceOffset{2.1f, -1.5f, 0};

    // ---- template data ------------------------------------------------------------------------
    VignetteView* overlayVignetteView = nullptr;
    VignetteView* onlyOneVingette = nullptr;
    Button* fireplaceButton = nullptr;
    Button* skipButton = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;
    eng::CanvasGroup* furnaceCandler = nullptr;
    eng::CanvasGroup* switchToggleCanvas = nullptr;
    eng::CanvasGroup* incomeCanvas = nullptr;

    // 0 for each tap of the fireplace zone; the skip button's taps.
    eng::rx::Subject<uint32_t> OnZoneClicked;
    [[nodiscard]] eng::rx::Observable<uint32_t> SkipClicks() const { return _skip.AsObservable(); }

    void Show() override;

    void ShowCredits(eng::Vector3 worldPosition);
    void HideCredits(bool isImmediately);
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable> ShowOpenFirePlace(eng::GameObject* fireplace);
    void HideOpenFirePlace(bool isImmediately);
    eng::async::Task<> ShowChangeToggle(eng::Vector3 uiPosition);
    eng::async::Task<> HideChangeToggle(bool isImmediately);
    eng::async::Task<> ShowIncome(eng::Vector3 uiPosition);
    eng::async::Task<> HideIncome(bool isImmediately);

    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override;

private:
    eng::rx::Subject<uint32_t> _skip;
};

} // namespace game
