#pragma once
// The level one tutorial ("level-one-tutorial", passed as "Level1Tutorial"): three seconds after it
// starts it shows its view, lifts the interface's gold counter ("gold-hud-identifier", layer
// "Tutorial", order 1000) and points at it for three seconds, then records its own id. It leaves
// the clock and the order limits alone and stays, with its view, until something stops it; the
// stop is what publishes OnTutorialFinished. Without a gold counter on screen it fails and stops.
#include "engine/async/Task.h"
#include "game/tutorials/firstgen/common/FirstGenTutorial.h"
#include "game/tutorials/firstgen/level_one/Level1UITutorial.h"

namespace game {

class Level1TutorialHandler final : public FirstGenTutorial<Level1UITutorial> {
public:
    static constexpr const char* GoldKey = "gold-hud-identifier";
    static constexpr const char* overCanvasName = "Tutorial";
    static constexpr int overCanvasOrder = 1000;
    static constexpr double WaitSeconds = 3;

    static void Register(const eng::assets::AssetDatabase& assets, const char* key);

protected:
    eng::async::Task<> ShowTutorial() override;

private:
    eng::async::Task<> ShowCoinsTutorial();
    // The upgrade step of the tutorial: there is nothing to show in it.
    eng::async::Task<> ShowUpgradeTutorial();
};

} // namespace game
