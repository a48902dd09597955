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

    void Show() override;
    // The pointer at position as given; the vignette blocks taps and shows.
    eng::async::Task<> ShowCredits(eng::Vector3 position);
    eng::async::Task<> HideCredits(bool isImmediately);

    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    [[nodiscard]] std::vector<eng::CanvasGroup*> Groups() const override { return {creditsLayout}; }
};

} // namespace game
