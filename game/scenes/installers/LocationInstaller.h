#pragma once
#include <memory>

#include "engine/di/MonoInstaller.h"
#include "engine/rx/Disposable.h"

namespace eng {
class Camera;
class Clock;
} // namespace eng

namespace game {

class CameraContextSwitchController;
class LocationInterfaceContextHandler;
class LocationLinksProvider;
class PlanesRootProvider;
class ResourcesGiver;
struct ExpeditionLocationConfig;

// The location's services. Services of subsystems not built yet are named where they join.
class LocationInstaller final : public eng::di::MonoInstaller, public eng::rx::IDisposable {
public:
    void InstallBindings(eng::di::Container& container) override;
    // With the location context: takes the resource giver out of the debug console.
    void Dispose() override;

    // ---- scene data ---------------------------------------------------------------------------
    LocationLinksProvider* locationLinksProvider = nullptr;
    eng::Camera* worldCamera = nullptr;
    CameraContextSwitchController* cameraContextSwitchController = nullptr;
    LocationInterfaceContextHandler* locationInterfaceContextHandler = nullptr;
    // The location's expedition configuration; none: the expedition offers nothing.
    std::shared_ptr<const ExpeditionLocationConfig> expeditionConfig;
    PlanesRootProvider* planesRootProvider = nullptr;

private:
    // The settlement's running services: the day schedule, the temperature, the workstations, the
    // building level and furnace calculators, the resource processors, the offline rewards and the
    // reward queue (in LocationSettlementBindings.cpp).
    static void InstallSettlementBindings(eng::di::Container& container,
                                          const std::shared_ptr<const eng::Clock>& clock);

    std::shared_ptr<ResourcesGiver> _giver;
};

} // namespace game
