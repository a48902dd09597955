#pragma once
// The location's expedition as the rest of the game sees it: a group of colonists sent away for a
// duration on the device's real clock, recalled early or left to complete, then claimed.
//
//   state     HasActualExpedition  HasExpedition
//   Idle      false                false          a new expedition may start
//   Running   true                 false          progress grows with real time
//   Finished  false                true           complete or recalled; rewards wait for a claim
//
// The expedition popup drives it: it reads the offer (IExpeditionRewardCalculator), calls
// SetDuration(offer seconds / 60), then TryStartExpedition with the worked-out rewards; its return
// button calls TryExceptExpedition, its claim button ClaimExpedition. The remaining time it shows is
// ExpeditionMinutesDuration x (1 - ExpeditionFactor).
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace game {

class IExpeditionService {
public:
    virtual ~IExpeditionService() = default;

    // Running.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& HasActualExpedition() const = 0;
    // Finished, waiting for the claim.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& HasExpedition() const = 0;
    // The minutes the next start will use.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>&
    ExpeditionMinutesDuration() const = 0;
    // How many colonists a start would send now.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& ExpeditorsMaxCount() const = 0;
    // The last start, universal time.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<eng::DateTime>&
    ExpeditionStart() const = 0;
    // Progress 0..1.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& ExpeditionFactor() const = 0;

    // Starts an expedition offering these rewards; false (nothing changes) while one runs or waits.
    virtual bool TryStartExpedition(const std::vector<ReadyRewardInfo>& possibilityReward) = 0;
    virtual void SetDuration(float durationMinutes) = 0;
    // Recalls a running expedition; false unless one runs.
    virtual bool TryExceptExpedition() = 0;
    // Queues the rewards of a finished expedition scaled by its progress; nothing unless finished.
    virtual void ClaimExpedition() = 0;
};

// The roster's side the expedition service drives.
class IAssignColonistsOnExpeditionService {
public:
    virtual ~IAssignColonistsOnExpeditionService() = default;
    // How many colonists a start would send now (from the last census).
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& MaxAvailableColonists() const = 0;
    // Fills the roster from the last census.
    virtual void Assign() = 0;
    // Empties the roster.
    virtual void UnAssign() = 0;
};

// The keys of the colonists away on the expedition; the colonists' behaviour follows it.
class IExpeditionInfoProvider {
public:
    virtual ~IExpeditionInfoProvider() = default;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<std::string>& ColonistsInExpedition() const = 0;
};

} // namespace game
