#pragma once
// The view of the level one tutorial: the gold hint with its pointer, under a vignette.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/tutorials/firstgen/common/FirstGenView.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class Level1UITutorial final : public FirstGenView {
public:
    static constexpr const char* Address = "ui/tutorials/Level1UITutorial";

    // ---- template data ------------------------------------------------------------------------
    VignetteView* overlayVignetteView = nullptr;
    eng::CanvasGroup* creditsLayout = nullptr;
    // The level-up hints, two groups each; no flow of the game shows them.
    eng::CanvasGroup* attackImprovementsLayout1 = nullptr;
    eng::CanvasGroup* attackImprovementsLayout2 = nullptr;
    eng::CanvasGroup* attackSpeedImprovementsLayout1 = nullptr;
    eng::CanvasGroup* attackSpeedImprovementsLayout2 = nullptr;
    eng::CanvasGroup* healthImprovementsLayout1 = nullptr;
    eng::CanvasGroup* healthImprovementsLayout2 = nullptr;

    void Show() override;
    // The pointer at position as given; the vignette blocks taps and shows.
    eng::async::Task<> ShowCredits(eng::Vector3 position);
    eng::async::Task<> HideCredits(bool isImmediately);
    // The level-up hints work as the gold hint, on both groups of their pair.
    eng::async::Task<> ShowLevelUpAttack(eng::Vector3 position);
    eng::async::Task<> HideLevelUpAttack(bool isImmediately);
    eng::async::Task<> ShowLevelUpAttackSpeed(eng::Vector3 position);
    eng::async::Task<> HideLevelUpAttackSpeed(bool isImmediately);
    eng::async::Task<> ShowLevelUpHealth(eng::Vector3 position);
    eng::async::Task<> HideLevelUpHealth(bool isImmediately);

    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override {
        return {creditsLayout,
                attackImprovementsLayout1,
                attackImprovementsLayout2,
                attackSpeedImprovementsLayout1,
                attackSpeedImprovementsLayout2,
                healthImprovementsLayout1,
                healthImprovementsLayout2};
    }

private:
    eng::async::Task<> ShowHint(std::vector<eng::CanvasGroup*> groups, eng::Vector3 position);
    eng::async::Task<> HideHint(std::vector<eng::CanvasGroup*> groups, bool isImmediately);
};

} // namespace game
