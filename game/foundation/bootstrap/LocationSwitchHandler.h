/*
 * Serves both sides of location switching from one object: readers observe the key through
 * IActualLocationProvider, and callers request another through ILocationSetHandler. Both meet in
 * one reactive property.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/bootstrap/IActualLocationProvider.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

// Owns the actual location key and keeps it stored under "__actual__location_key__".
class LocationSwitchHandler final : public IActualLocationProvider, public ILocationSetHandler {
public:
    // Existing saves are found by this exact text, so changing it would send returning players to
    // the default location.
    static constexpr const char* Key = "__actual__location_key__";
    using Inject = eng::di::Deps<const LocationSceneSettings, IDataManager>;

    LocationSwitchHandler(std::shared_ptr<const LocationSceneSettings> settings,
                          std::shared_ptr<IDataManager> data);

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<std::string>& ActualLocationKey() const override {
        return _actualLocationKey;
    }
    void SetLocation(const std::string& key) override;

private:
    std::shared_ptr<const LocationSceneSettings> _settings;
    std::shared_ptr<IDataManager> _data;
    eng::rx::ReactiveProperty<std::string> _actualLocationKey;
    // Holds the saving subscription, whose callback captures this and uses _data. Being declared
    // last, it is destroyed before the members that the callback depends on.
    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
