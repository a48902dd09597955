#pragma once
// The location notifications of a location scene: the notification service (sender and stream),
// the listeners' creator and the resource exhaustion service.
#include "engine/di/MonoInstaller.h"

namespace game {

class LocationsNotificationInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
