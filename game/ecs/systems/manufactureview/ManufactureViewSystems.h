#pragma once
// The manufactures' Visible flag carried out of the entity world:
//
// - SendVisibleManufactureEventSystem keeps the interface's list of available manufactures
//   (IReadyToProcessManufactures) in step: a manufacturer whose flag was set enters its id once, one
//   whose flag was cleared leaves; a flag set and cleared between two runs counts by its final
//   state. Its first run also reports the manufacturers already visible when it starts (a location
//   starts with some), skipping ids already listed.
// - AffectViewVisibleSystem makes each manufacture view's IsVisible follow the flag, every frame,
//   writing the view only on a difference.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/ecs/Collector.h"
#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"

namespace game {

class IReadyToProcessManufactures;

class SendVisibleManufactureEventSystem final : public eng::ecs::IReactiveSystem {
public:
    using InjectMethod = eng::di::Deps<IReadyToProcessManufactures>;

    explicit SendVisibleManufactureEventSystem(Contexts& contexts);
    ~SendVisibleManufactureEventSystem() override;
    SendVisibleManufactureEventSystem(const SendVisibleManufactureEventSystem&) = delete;
    SendVisibleManufactureEventSystem& operator=(const SendVisibleManufactureEventSystem&) = delete;
    void Construct(std::shared_ptr<IReadyToProcessManufactures> readyToProcessManufactures);

    void Activate() override { _collector.Activate(); }
    void Deactivate() override { _collector.Deactivate(); }
    void Clear() override { _collector.ClearCollectedEntities(); }
    void Execute() override;
    [[nodiscard]] std::string ToString() const override {
        return "ReactiveSystem(SendVisibleManufactureEventSystem)";
    }

private:
    void ReportStartState();

    eng::ecs::TypedGroup<ResourceManufacturerEntity>& _visible;
    eng::ecs::Collector _collector;
    std::shared_ptr<IReadyToProcessManufactures> _ready;
    bool _started = false;
};

class AffectViewVisibleSystem final : public BufferedExecuteSystem<ResourceManufacturerEntity> {
public:
    explicit AffectViewVisibleSystem(Contexts& contexts);
    void Execute() override;

private:
    eng::ecs::TypedGroup<ResourceManufacturerEntity>& _views;
};

} // namespace game
