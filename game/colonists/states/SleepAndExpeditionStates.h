#pragma once
// A colonist's night and its expedition.
//
// - AISleepControllerState walks the colonist to its bed's stand transform (the shelter point
//   (-5.12, 0, 19.19) without a bed entity) and puts it to bed (AISleepState) until stopped: true
//   once it slept; false when the walk did not arrive or the state was stopped on the way.
// - AISleepState lays the colonist on the bed's sleep transform (sleeping on, FollowByAgent off,
//   SleepingStatus on) until stopped, then sets its agent on the stand transform and lets the
//   colonist follow it again (false). A bed that does not exist (or has no view) is the colonist's
//   stale link: the state ends false at once, warns once for the colonist and clears its
//   LinkedBedKey, so that the next choice is a search for a bed instead of this sleep again.
// - AIExpeditionState walks the colonist to the expedition point (-1.3, 0, -40) and keeps it there
//   until stopped; it always ends false.
#include <cstdint>
#include <memory>

#include "game/colonists/ai/BaseBehaviour.h"
#include "game/colonists/states/LeafStates.h"

namespace game {

class AISleepState final : public StateBase {
public:
    static constexpr const char* MissingBedWarning =
        "Colonist {0}: its bed {1} does not exist; it gives the bed up and looks for another";

    AISleepState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId, bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override;

    // The last run found no bed to lie in.
    [[nodiscard]] bool BedMissing() const { return _bedMissing; }

private:
    [[nodiscard]] IBedView* BedView() const;
    void SetSleepingStatus(bool value) const;

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    bool _bedMissing = false;
    bool _warned = false;
};

class AISleepControllerState final : public StateBase {
public:
    static constexpr eng::Vector3 ShelterPosition{-5.12f, 0, 19.19f};

    AISleepControllerState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                           bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }

    // The bed's stand position; the shelter point without a bed.
    [[nodiscard]] eng::Vector3 GetBedPosition(const ColonistsEntity& colonist) const;

private:
    eng::async::Task<> SleepSequence(eng::async::CancellationToken token);

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    AIMoveState _moveToBedState;
    AISleepState _sleepState;
    IAIInterruptibleState* _currentState = nullptr;
};

class AIExpeditionState final : public StateBase, public BaseBehaviour {
public:
    static constexpr eng::Vector3 ExpeditionPosition{-1.3f, 0, -40};

    AIExpeditionState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId, bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }
    void Log(std::string message) override { BaseBehaviour::Log(std::move(message)); }

    [[nodiscard]] static eng::Vector3 GetColonistsExpeditionPosition(const ColonistsEntity&) {
        return ExpeditionPosition;
    }

private:
    eng::async::Task<> ExpeditionSequence(eng::async::CancellationToken token);

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    std::shared_ptr<AIMoveState> _currentState;
};

// The bed of the colonist's LinkedBedKey, null without one.
[[nodiscard]] BedEntity* BedOf(Contexts& contexts, const ColonistsEntity& colonist);

} // namespace game
