#pragma once
// The colonists' needs: body temperature, statuses and what the statuses do.
//
// ColonistTemperatureSystem (stats feature): when the location's Temperature is added or replaced,
// every colonist stats entity takes it over as its TemperatureComponent (copied, not blended).
//
// Status feature, deciding a colonist's status flags (on its status entity, found by
// LinkedColonistId) from its stats:
// - ColonistFrozenAffectorSystem: temperature at or below -30 sets FrozenStatus, above clears it.
// - ColonistStarvingAffectorSystem: satiety above 0.5: no hunger (both flags cleared); above 0.25 up
//   to 0.5: Starving (Critical cleared first); at or below 0.25: CriticalStarving (Starving cleared
//   first). The two are never set together.
//
// Affector feature, one run later than the flags it follows:
// - the check systems (Frozen, Starving, CriticalStarving), on their flag switched on or off: the
//   status's configuration (the location's LocationAvailableStatuses) puts its Name with
//   AffectMovement / AffectManufacture into the colonist's two affector tables, or takes it out.
// - ColonistAffectMovementSystem: the colonist's agent gets MaxSpeed = DefaultMaxSpeed x the product
//   of the movement table (1 when empty), replaced when it differs from the held one (the speed
//   system it feeds would hand the navigation agent the speed it already has).
// - ColonistAffectManufactureSystem: the manufacturer the colonist works at
//   (LinkedResourceManufacturerKey) gets the product of the manufacture table as its count factor,
//   written in place (no component event). Of several colonists at one manufacturer, the one
//   visited last in the group's order sets it; a manufacturer whose colonists leave keeps the last.
// Both hold their effects as if worked out every frame, but work out again only what changed since
// their last run (AffectorChanges): a colonist's table, its link to its agent or workplace, the
// agent's speeds, a manufacturer come, gone or with its factor replaced by someone else.
#include <string>
#include <vector>

#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ColonistsAffectorsContext.h"
#include "game/ecs/contexts/ColonistsStatsContext.h"
#include "game/ecs/contexts/ColonistsStatusContext.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/ecs/systems/colonists/AffectorChanges.h"
#include "game/foundation/contracts/AssetRef.h"
#include "game/foundation/contracts/StatusesContainer.h"

namespace game {

class ColonistTemperatureSystem final : public GroupReactiveSystem<LocationEntity> {
public:
    explicit ColonistTemperatureSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(LocationEntity& location) override;
    void Execute(const std::vector<LocationEntity*>& locations) override;

private:
    ColonistsStatsContext& _stats;
};

// One status's entries in the affector tables, kept in step with its flag.
class CheckColonistStatusSystem : public GroupReactiveSystem<ColonistsStatusEntity> {
protected:
    using ConfigOf = const AssetRef<StatusConfig>& (*)(const StatusesContainer&);

    CheckColonistStatusSystem(Contexts& contexts, int flagIndex, ConfigOf config);

    [[nodiscard]] bool Filter(ColonistsStatusEntity& status) override;
    void Execute(const std::vector<ColonistsStatusEntity*>& statuses) override;

private:
    Contexts& _contexts;
    int _flagIndex;
    ConfigOf _config;
};

class CheckColonistFrozenSystem final : public CheckColonistStatusSystem {
public:
    explicit CheckColonistFrozenSystem(Contexts& contexts);
};

class CheckColonistStarvingSystem final : public CheckColonistStatusSystem {
public:
    explicit CheckColonistStarvingSystem(Contexts& contexts);
};

class CheckColonistCriticalStarvingSystem final : public CheckColonistStatusSystem {
public:
    explicit CheckColonistCriticalStarvingSystem(Contexts& contexts);
};

class ColonistAffectMovementSystem final : public BufferedExecuteSystem<ColonistsAffectorsEntity> {
public:
    explicit ColonistAffectMovementSystem(Contexts& contexts);

    void Execute() override;

private:
    void Apply(const ColonistsAffectorsEntity& affectors);

    Contexts& _contexts;
    eng::ecs::TypedGroup<ColonistsAffectorsEntity>& _affectors;
    AffectorChanges _changes;
    std::vector<AgentEntity*> _agents; // whose speeds came, went or were replaced
    bool _writing = false;             // the system's own replace is not heard
};

class ColonistAffectManufactureSystem final : public BufferedExecuteSystem<ColonistsAffectorsEntity> {
public:
    explicit ColonistAffectManufactureSystem(Contexts& contexts);

    void Execute() override;

private:
    // The manufacturer with the key takes the factor of the colonist there visited last.
    void Apply(const std::string& key);

    Contexts& _contexts;
    eng::ecs::TypedGroup<ColonistsAffectorsEntity>& _affectors;
    AffectorChanges _changes;
    std::vector<std::string> _keys; // the manufacturers to work out again
};

class ColonistFrozenAffectorSystem final : public GroupReactiveSystem<ColonistsStatsEntity> {
public:
    static constexpr float FrozenTemperature = -30.0f;

    explicit ColonistFrozenAffectorSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ColonistsStatsEntity& stats) override;
    void Execute(const std::vector<ColonistsStatsEntity*>& stats) override;

private:
    Contexts& _contexts;
};

class ColonistStarvingAffectorSystem final : public GroupReactiveSystem<ColonistsStatsEntity> {
public:
    enum class StarvingStatus { none = 0, middle = 1, critical = 2 };
    static constexpr float StarvingSatiety = 0.5f;
    static constexpr float CriticalSatiety = 0.25f;

    explicit ColonistStarvingAffectorSystem(Contexts& contexts);

    [[nodiscard]] static StarvingStatus LevelOf(float satiety);

protected:
    [[nodiscard]] bool Filter(ColonistsStatsEntity& stats) override;
    void Execute(const std::vector<ColonistsStatsEntity*>& stats) override;

private:
    Contexts& _contexts;
};

} // namespace game
