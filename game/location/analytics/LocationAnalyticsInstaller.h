#pragma once
// The location's analytics service, made when the scene is bound.
#include "engine/di/MonoInstaller.h"

namespace game {

class LocationAnalyticsInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
