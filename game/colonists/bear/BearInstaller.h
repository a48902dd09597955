#pragma once
// The location's bear: its path and settings (content), its factory, view creation and provider
// (which makes the bear when the location's context starts), its behaviour controller factory
// ("bearAI") and its energy gifts (BearService). Installed after the colonists' installer, whose
// agent factory and random draws it uses.
#include <memory>

#include "engine/di/MonoInstaller.h"

namespace game {

struct BearConfigsProvider;
struct WaypointsProvider;

class BearInstaller final : public eng::di::MonoInstaller {
public:
    static constexpr const char* ControllerFactoryId = "bearAI";

    void InstallBindings(eng::di::Container& container) override;

    // ---- scene data ---------------------------------------------------------------------------
    std::shared_ptr<const WaypointsProvider> _waypointsProvider;
    std::shared_ptr<const BearConfigsProvider> _configsProvider;
};

} // namespace game
