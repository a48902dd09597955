/*
 * Registers console options that read and write the app's time scale. Enabling makes a handler
 * over the app, found through the object's scene, and disabling undoes this in reverse order.
 * Buttons and typed values share SetTimeScale and so the same limits.
 */
#include "game/ui/popups/debug/TimeScaleDebugger.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

float TimeScaleDebugger::Handler::TimeScale() const { return static_cast<float>(_app.Time().timeScale); }

void TimeScaleDebugger::Handler::SetTimeScale(float scale) {
    // NaN compares false with both limits and could slip through std::clamp, so it becomes 0; 250
    // becomes 100.
    _app.SetTimeScale(std::isnan(scale) ? 0.0f : std::clamp(scale, 0.0f, MaxScale));
}

eng::Connection TimeScaleDebugger::Handler::Register() {
    eng::debug::OptionContainer options(Category);
    options.AddFloat(
        "TimeScale", [this] { return TimeScale(); }, [this](float scale) { SetTimeScale(scale); });
    options.AddAction("Reset", [this] { SetTimeScale(1); });
    options.AddAction("Stop", [this] { SetTimeScale(0); });
    options.AddAction("X2", [this] { SetTimeScale(2); });
    options.AddAction("X5", [this] { SetTimeScale(5); });
    options.AddAction("X05", [this] { SetTimeScale(0.5f); });
    return eng::debug::DebugConsole::Add(options);
}

void TimeScaleDebugger::OnEnable() {
    // Old options capture the handler replaced below, so they go first.
    _registration.Disconnect();
    handler = std::make_unique<Handler>(gameObject().GetScene().Manager().GetApp());
    _registration = handler->Register();
}

// The time scale itself stays as last set.
void TimeScaleDebugger::OnDisable() {
    // The console's options reach the handler only while registered.
    _registration.Disconnect();
    handler.reset();
}

} // namespace game
