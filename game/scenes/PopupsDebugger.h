#pragma once
// The debug console's way to the building popups until the building interface has its upgrade
// button: "Popups" / "Upgrade <building key>" and "Build <building key>" send the input commands
// that open the upgrade and build popups of that building.
#include <memory>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class PopupsDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "Popups";

    using InjectMethod = eng::di::Deps<const LocationConfig>;
    void Construct(std::shared_ptr<const LocationConfig> config);

protected:
    void OnDestroy() override { _registration.Disconnect(); }

private:
    eng::Connection _registration;
};

} // namespace game
