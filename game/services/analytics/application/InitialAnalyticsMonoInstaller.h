#pragma once
// The installer component of the application analytics: binds the play-time ticker, the session
// handler and the application events service, each to its interfaces as one shared instance. The
// container (or a parent) must also provide IAnalyticsService, IAnalyticsAdapter and IDataManager.
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace game {

class InitialAnalyticsMonoInstaller final : public eng::Component, public eng::di::Installer {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
