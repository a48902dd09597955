/*
 * Registers debug console actions that send fixed location keys to the set handler, going through
 * the same interface as any other location request.
 */
#pragma once
// Two location switches in the debug console, for as long as the debugger lives.
#include <memory>

#include "engine/core/Signal.h"
#include "engine/debug/DebugConsole.h"
#include "engine/di/Deps.h"
#include "game/foundation/bootstrap/IActualLocationProvider.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"

namespace game {

class LocationSwitchDebugger final {
public:
    static constexpr const char* Category = "Locations";
    using Inject = eng::di::Deps<const LocationSceneSettings, ILocationSetHandler>;

    LocationSwitchDebugger(std::shared_ptr<const LocationSceneSettings> settings,
                           std::shared_ptr<ILocationSetHandler> setHandler)
        : _settings(std::move(settings)), _setHandler(std::move(setHandler)) {
        // The actions capture a raw this, so the object must stay at one address while they are
        // registered.
        eng::debug::OptionContainer options(Category);
        options.AddAction("SetLocation1", [this] { SetLocation1(); });
        options.AddAction("SetLocation2", [this] { SetLocation2(); });
        _registration = eng::debug::DebugConsole::Add(options);
    }

    // The key needs an entry in the scene settings: LocationSwitchHandler drops a key without one,
    // and the action then has no effect.
    void SetLocation1() { _setHandler->SetLocation("location-1"); }
    void SetLocation2() { _setHandler->SetLocation("location-2"); }

private:
    std::shared_ptr<const LocationSceneSettings> _settings;
    std::shared_ptr<ILocationSetHandler> _setHandler;
    // Declared last and therefore destroyed first, so the actions are withdrawn before the handler
    // they call is released.
    eng::Connection _registration;
};

} // namespace game
