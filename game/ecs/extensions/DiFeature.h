#pragma once
// The base of every simulation feature: an ordered list of systems that keeps the location's
// dependency-injection container and injects every system it is given before appending it, so each
// system has its services before it first runs. A system takes its services through an injection
// method:
//
//     class ApplyUpgradeLevelSystem final : public BufferedExecuteSystem<UpgradeProcessorEntity> {
//     public:
//         using InjectMethod = eng::di::Deps<IAnalyticsAdapter, const LocationConfig>;
//         void Construct(std::shared_ptr<IAnalyticsAdapter> analytics, std::shared_ptr<const LocationConfig>
//         config);
//         ...
//     };
//     UpgradeProcessingFeature::UpgradeProcessingFeature(Contexts& contexts, eng::di::Container* container,
//                                                        std::string name)
//         : DiFeature(container, std::move(name)) {
//         Add(std::make_unique<ApplyUpgradeLevelSystem>(contexts));
//     }
//
// A system without an injection method is appended as it is. The feature keeps the class names of
// its systems in order (SystemNames), so the frame's order can be read back. The container may be
// null only where
// no system needs injection (a world built for a test or a benchmark); injecting without one writes
// an error line and leaves the system as it is.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ecs/Systems.h"
#include "game/ecs/extensions/ClassName.h"

namespace game {

class DiFeature : public eng::ecs::Feature {
public:
    static constexpr std::string_view NoContainerError = "DiFeature: no container to inject {0}";
    static constexpr std::string_view NullSystemError = "DiFeature: cannot add a null system to {0}";

    explicit DiFeature(eng::di::Container* container, std::string name = {})
        : Feature(std::move(name)), _diContainer(container) {}

    // Injects the system, then appends it; returns the feature.
    template <class T> DiFeature& Add(std::unique_ptr<T> system) {
        if (!system) {
            eng::Log::Error(NullSystemError, Name());
            return *this;
        }
        Inject(*system);
        _systemNames.push_back(UnqualifiedClassName(typeid(*system)));
        Feature::Add(std::move(system));
        return *this;
    }

    // Lets the container run the system's injection method, if it has one; returns the same system.
    template <class T> T& Inject(T& system) {
        if constexpr (requires { typename T::InjectMethod; }) {
            if (!_diContainer) {
                eng::Log::Error(NoContainerError, UnqualifiedClassName(typeid(system)));
                return system;
            }
            _diContainer->Inject(system);
        }
        return system;
    }

    // The class names of the systems added, in execution order.
    [[nodiscard]] const std::vector<std::string>& SystemNames() const { return _systemNames; }

protected:
    eng::di::Container* _diContainer;

private:
    std::vector<std::string> _systemNames;
};

} // namespace game
