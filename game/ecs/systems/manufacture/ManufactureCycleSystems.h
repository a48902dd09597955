#pragma once
// A manufacture's production cycle, run in this order every frame (the progress is advanced later
// in the frame by the resource generation systems):
//
// - MarkProcessorsAsWorked: the manufacturer's work flag, switched on or off, is copied to its
//   processors.
// - MarkManufactureAsReadySystem: each finished processor announces its cycle (Complete with its
//   key and amount) and marks its manufacturer Finished; one whose manufacturer is gone is logged
//   and flagged Destroy.
// - PutResourcesToBufferFromManufactureExecuteSystem: a manufacturer that became Finished puts the
//   output of every one of its processors into its target buffer, up to the buffer's cap.
// - MarkManufactureReadyToProcessSystem: Finished becomes WaitStart.
// - StartProcessManufactureSystem: a working, waiting manufacturer with processors, room for its
//   output and its inputs at hand takes the inputs (each buffer giving in proportion to what it
//   holds) and starts all its processors with the parameters of its work configuration; the
//   amounts are fixed at the start (output x ManufacturerCountAffector).
//
// Two guards keep the stores whole: inputs are taken only for a cycle that starts (a manufacturer
// without processors takes nothing), and a cycle does not start while every one of its output
// buffers is at its cap (it starts once there is room) - except at a furnace, whose fuel burns
// whatever the output, since the heat comes from the burning.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class MarkProcessorsAsWorked final : public GroupReactiveSystem<ResourceManufacturerEntity> {
public:
    explicit MarkProcessorsAsWorked(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ResourceManufacturerEntity& manufacturer) override;
    void Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) override;
};

class MarkManufactureAsReadySystem final : public BufferedExecuteSystem<ResourceProcessorEntity> {
public:
    static constexpr std::string_view NoManufacturerError = "There is no actual manufacturer with ID {0}";

    using InjectMethod = eng::di::Deps<ICompleteManufactureEventHandler>;

    explicit MarkManufactureAsReadySystem(Contexts& contexts);
    void Construct(std::shared_ptr<ICompleteManufactureEventHandler> handler);

    void Execute() override;

private:
    Contexts& _contexts;
    eng::ecs::TypedGroup<ResourceProcessorEntity>& _finished;
    std::shared_ptr<ICompleteManufactureEventHandler> _handler;
};

class PutResourcesToBufferFromManufactureExecuteSystem final
    : public GroupReactiveSystem<ResourceManufacturerEntity> {
public:
    static constexpr std::string_view ConfigureError = "Configure Processor error for manufacture";
    static constexpr std::string_view NoBufferError = "No buffer with key ";
    static constexpr std::string_view NoResourceKeyError = "Not configured buffer `resource key` with ";
    static constexpr std::string_view WrongResourceError = "Not correct resource type for buffer ";
    static constexpr std::string_view WrongResourceErrorEnd = " OR not correct buffer destination";

    explicit PutResourcesToBufferFromManufactureExecuteSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ResourceManufacturerEntity& manufacturer) override;
    void Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) override;

private:
    void Deliver(const ResourceProcessorEntity& processor);

    ResourcesBufferContext& _buffers;
};

class MarkManufactureReadyToProcessSystem final : public BufferedExecuteSystem<ResourceManufacturerEntity> {
public:
    explicit MarkManufactureReadyToProcessSystem(Contexts& contexts);
    void Execute() override;

private:
    eng::ecs::TypedGroup<ResourceManufacturerEntity>& _finished;
};

class StartProcessManufactureSystem final : public BufferedExecuteSystem<ResourceManufacturerEntity> {
public:
    static constexpr std::string_view NoSpecificSourceError = "No specific resource source with buffer `";

    explicit StartProcessManufactureSystem(Contexts& contexts);
    void Execute() override;
    void TearDown() override;

    // The processors' cycle parameters from the manufacturer's work configuration (processor i runs
    // output i); a progress restored by a load is kept, one at or past the end is reset.
    static void ApplyActualParamsToWorkers(ResourceManufacturerEntity& manufacturer);

private:
    // One input of a start: the amount needed and the buffers it may draw on.
    struct Input {
        const ResourceInInfo* info = nullptr;
        std::vector<ResourcesBufferEntity*> buffers;
        double total = 0;
    };

    [[nodiscard]] bool HasProcessors(const ResourceManufacturerEntity& manufacturer) const;
    // Every processor is already processing: a cycle the save restored, whose inputs were taken
    // before the save.
    [[nodiscard]] static bool IsRestoredCycle(const ResourceManufacturerEntity& manufacturer);
    [[nodiscard]] bool OutputsFull(const ResourceManufacturerEntity& manufacturer) const;
    [[nodiscard]] bool IsFurnaceWorker(const ResourceManufacturerEntity& manufacturer) const;
    // Builds the input table; false when an input falls short.
    [[nodiscard]] bool InputsAtHand(const ResourceManufacturerEntity& manufacturer);
    void TakeInputs();

    Contexts& _contexts;
    eng::ecs::TypedGroup<ResourceManufacturerEntity>& _waiting;
    std::vector<Input> _inputs;
    size_t _inputCount = 0;
};

} // namespace game
