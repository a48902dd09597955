#pragma once
// The view of the furnace tutorials (the start game and fireplace switch tutorials): the greeting
// over the world temperature indicator, the pointer that follows the fireplace with its tap zone,
// the burn-mode hint and the income (outcome) hint, the last two each under a vignette.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/rx/Subject.h"
#include "game/tutorials/firstgen/common/FirstGenView.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class LayoutLinks;

class FurnaceTutorialView : public FirstGenView {
public:
    // ---- template data ------------------------------------------------------------------------
    VignetteView* overlayVignetteView = nullptr;
    VignetteView* onlyOneVingette = nullptr;
    Button* fireplaceButton = nullptr;
    Button* skipButton = nullptr;
    eng::CanvasGroup* helloCanvas = nullptr;
    eng::CanvasGroup* furnaceCandler = nullptr;
    eng::CanvasGroup* switchToggleCanvas = nullptr;
    eng::CanvasGroup* incomeCanvas = nullptr;
    // Where the pointer stands from the fireplace, world units.
    eng::Vector3 fireplaceOffset{};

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

    // The view's parts in a furnace tutorial layout.
    static void Link(FurnaceTutorialView& view, eng::GameObject& root, LayoutLinks& links);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override;

private:
    eng::rx::Subject<uint32_t> _skip;
};

} // namespace game
