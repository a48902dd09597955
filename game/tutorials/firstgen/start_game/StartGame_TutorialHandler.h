#pragma once
// The start game tutorial ("start-tutorial", passed as "FirstInGameTutorial"): once the orders are
// synchronised it takes every building's orders and the daily tasks away, stops the clock, holds
// the view still with its own camera and greets the player over the world temperature indicator
// (10 s or a tap); then it points at the fireplace until it is tapped, opens the fireplace, points
// at the furnace's first burn mode until the furnace burns, shows the income figure for 2 s and
// closes the fireplace again. Steps "start", "fireplace_click", "fireplace_on".
//
// The id is stored only after the last step: a run that fails or is stopped before stores nothing
// and gives back the clock, the order and daily-task counts and the camera, so the tutorial runs
// again at the next start. After a normal end the counts are given back too; the clock stays
// stopped.
#include <memory>

#include "engine/async/Task.h"
#include "game/tutorials/firstgen/common/FurnaceTutorial.h"
#include "game/tutorials/firstgen/start_game/StartGame_UITutorial.h"

namespace eng {
class Animator;
class VirtualCamera;
} // namespace eng

namespace game {

class StartGame_TutorialHandler final : public FurnaceTutorial<StartGame_UITutorial> {
public:
    static constexpr const char* TemperatureIndicatorKey = "temperature-indicator-world";
    static constexpr const char* FireplaceKey = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
    static constexpr const char* AnimatorTrigger = "State2";
    static constexpr double GreetingSeconds = 10;

    // ---- template data ------------------------------------------------------------------------
    eng::VirtualCamera* virtualCamera = nullptr;
    eng::Animator* _animator = nullptr;

    static void Register(const eng::assets::AssetDatabase& assets, const char* key);

protected:
    eng::async::Task<> ShowTutorial() override;
    void Undo() override;

private:
    void TakeCamera();
    void ReleaseCamera();
    eng::async::Task<> ProcessHelloState();
    bool _cameraTaken = false;
};

} // namespace game
