#pragma once
// Components of the resource world: resource buffers (a store of one resource), manufacturers (one
// production line of a building) and their processors (one running output each). Amounts are
// doubles and never rounded; rates, factors and durations are floats.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/ecs/components/ContractForwards.h"

namespace game {

class ResourceProcessorEntity;

// ---- resource buffer (also Destroy) ------------------------------------------------------------

// Capacity of the buffer.
struct MaxResourcesCountComponent {
    double Value = 0;
};

// Id of the resource held; several buffers may hold one resource. Index "ResourceKey".
struct ResourceKeyComponent {
    std::string ResourceId;
};

// Net production per second.
struct ResourceProductionPerSecondComponent {
    float Value = 0;
};

// The buffer's own key. Primary index "ResourcesBufferKey".
struct ResourcesBufferKey {
    std::string Value;
};

// Amount held. Saved as "resource_count".
struct ResourcesCountComponent {
    static constexpr std::string_view SerializeKey = "resource_count";
    static constexpr bool Serializable = true;
    double Value = 0;
};

// Cap for rewards: a reward fills the buffer up to the larger of this value and the capacity.
struct TooMaxResourcesCountComponent {
    double Value = 0;
};

// ---- manufacturer (also BuildReference, Destroy, Finished, Id, Key, ManufactureScheduleHandler,
// ---- Visible, WaitStart, Work) -------------------------------------------------------------------

// A work configuration still to be applied to the manufacturer.
struct ActualWorkConfigComponent {
    std::shared_ptr<const ActualResourceProcessConfig> Value;
};

// Multiplier of the output amounts; 1 at creation.
struct ManufacturerCountAffector {
    float Value = 0;
};

// Inputs, outputs and cycle duration in force. The lists are shared, never copied: the component
// keeps the very list objects it is given (those of the work configuration).
struct ManufactureResourcesInfoComponent {
    std::shared_ptr<const std::vector<ResourceInInfo>> InResources;
    std::shared_ptr<const std::vector<ResourceOutInfo>> OutResources;
    float ExecuteDuration = 0;
};

// Time multiplier of the manufacturer; 1 at creation.
struct ManufacturerTimeAffector {
    float Value = 0;
};

// The manufacturer's scene view.
struct ManufactureView {
    std::shared_ptr<IManufactureView> Value;
};

// The manufacturer needs a worker.
struct RequireWorkerComponent {};

// The manufacturer's processors in the order of its outputs (handles into the processor context).
struct ResourceProcessorLinkComponent {
    std::vector<ResourceProcessorEntity*> Value;
};

// Effectivity of the work time, used for offline rewards.
struct WorkTimeEffectivityComponent {
    float Value = 0;
};

// ---- processor (also Destroy, Finished, Id, Key, WaitStart, Work) --------------------------------
// The five keyed processor components are not serializable: the save never writes them, but their
// keys still resolve to their classes when a save is read.

// Seconds per cycle.
struct DurationComponent {
    static constexpr std::string_view SerializeKey = "rp_duration";
    static constexpr bool Serializable = false;
    float Value = 0;
};

// Id of the owning manufacturer. Index "ManufacturerSource".
struct ManufacturerSourceComponent {
    int64_t ID = 0;
};

// A cycle is in progress.
struct ProcessingComponent {};

// Progress of the cycle, 0 to 1.
struct ReadyFactorComponent {
    static constexpr std::string_view SerializeKey = "rp_ready_factor";
    static constexpr bool Serializable = false;
    float Factor = 0;
};

// Amount delivered per cycle.
struct ResourceCountComponent {
    static constexpr std::string_view SerializeKey = "rp_resource_out_count";
    static constexpr bool Serializable = false;
    double Value = 0;
};

// Id of the resource produced.
struct ResourceOutComponent {
    static constexpr std::string_view SerializeKey = "rp_resource_out_key";
    static constexpr bool Serializable = false;
    std::string Value;
};

// ResourcesBufferKey of the buffer that receives the output. Index "TargetResourceBuffer".
struct TargetResourceBufferComponent {
    static constexpr std::string_view SerializeKey = "rp_target_buffer_key";
    static constexpr bool Serializable = false;
    std::string Value;
};

} // namespace game

template <> struct eng::json::Codec<game::ResourcesCountComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::ResourcesCountComponent::Value));
};
// The processor's keyed components read under their field names.
template <> struct eng::json::Codec<game::DurationComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("Value", &game::DurationComponent::Value));
};
template <> struct eng::json::Codec<game::ReadyFactorComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("Factor", &game::ReadyFactorComponent::Factor));
};
template <> struct eng::json::Codec<game::ResourceCountComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("Value", &game::ResourceCountComponent::Value));
};
template <> struct eng::json::Codec<game::ResourceOutComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("Value", &game::ResourceOutComponent::Value));
};
template <> struct eng::json::Codec<game::TargetResourceBufferComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("Value", &game::TargetResourceBufferComponent::Value));
};
