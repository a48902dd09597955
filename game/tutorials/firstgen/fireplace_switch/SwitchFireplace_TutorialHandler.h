#pragma once
// The fireplace switch tutorial ("switch-fireplace-tutorial", passed as
// "SwitchFireTo2StateTutorial"): with the clock stopped it moves the camera to the fireplace,
// greets the player (10 s or a tap), points at the fireplace until it is tapped, opens the
// furnace, points at its last burn mode until the furnace burns in the second mode, shows the
// outcome figure for 2 s and closes the furnace again. Steps "fireplace_click_2",
// "extra_fire_click", "energy_hint_shown", "complete".
//
// The id is stored only after "complete": a run that fails or is stopped before stores nothing and
// starts the clock again, so the tutorial can run again.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/tutorials/firstgen/common/FurnaceTutorial.h"
#include "game/tutorials/firstgen/fireplace_switch/SwitchFireplace_UITutorial.h"

namespace game {

class SwitchFireplace_TutorialHandler final : public FurnaceTutorial<SwitchFireplace_UITutorial> {
public:
    static constexpr const char* CameraKey = "location-common-vcamera";
    static constexpr const char* TemperatureIndicatorKey = "temperature-indicator-world";
    static constexpr const char* CloseBuilding = "close-building";
    static constexpr double GreetingSeconds = 10;
    static constexpr double CameraSeconds = 0.5;

    // ---- template data ------------------------------------------------------------------------
    eng::Vector3 cameraOffset{};
    std::string firePlaceKey = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";

    static void Register(const eng::assets::AssetDatabase& assets, const char* key);

protected:
    eng::async::Task<> ShowTutorial() override;

private:
    eng::async::Task<> ProcessClickFireplaceStep();
};

} // namespace game
