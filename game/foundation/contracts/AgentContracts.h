#pragma once
// Contracts of the moving actors (navigation agents, colonists, the bear) and of their behaviour
// flows, which the colonists module implements and the simulation holds in its components.
#include <cstdint>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

namespace eng {
class Transform;
}

namespace game {

class ITransformProvider : public virtual eng::rx::IDisposable {
public:
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<eng::Vector3>& Position() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Rotation() const = 0;
};

class ITransformProviderWritable : public virtual ITransformProvider {
public:
    virtual void SetPosition(eng::Vector3 position) = 0;
    virtual void SetRotation(eng::Quaternion rotation) = 0;
    // Both at once, as SetPosition then SetRotation.
    virtual void SetPose(eng::Vector3 position, eng::Quaternion rotation) {
        SetPosition(position);
        SetRotation(rotation);
    }
};

// Where a navigation agent stands and how it is turned.
struct AgentPose {
    eng::Vector3 position;
    eng::Quaternion rotation;
};

// A navigation agent.
class IAgent : public virtual ITransformProviderWritable {
public:
    // Position and rotation in one read, each brought up to date as a read of it would.
    [[nodiscard]] virtual AgentPose Pose() const { return {Position().Value(), Rotation().Value()}; }
    [[nodiscard]] virtual eng::rx::ReactiveProperty<float>& Speed() = 0;
    [[nodiscard]] virtual eng::Vector3 Velocity() const = 0;
    [[nodiscard]] virtual eng::Vector3 Destination() const = 0;
    [[nodiscard]] virtual bool AvoidObstacles() const = 0;
    virtual void SetAvoidObstacles(bool value) = 0;
    virtual void Initialize(int64_t agentId) = 0;
    virtual void SetAgentLayerMask(int areaMask) = 0;
    // None stops the agent.
    virtual void SetDestination(std::optional<eng::Vector3> destination) = 0;
    // True when the agent stands and only a call to it (a destination, a place, a turn) can move it
    // again. One that cannot tell says false: it is read every frame.
    [[nodiscard]] virtual bool AtRest() const { return false; }
};

class IAgentStateController : public virtual eng::rx::IDisposable {
public:
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& MoveSpeed() const = 0;
    virtual void AffectMove(float moveSpeed) = 0;
};

class IColonistStateController : public virtual eng::rx::IDisposable {
public:
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsSleeping() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsWalking() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsWorking() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& WorkId() const = 0;
    virtual void AffectSleeping(bool value) = 0;
    virtual void AffectWalking(bool value) = 0;
    virtual void AffectWorking(bool value) = 0;
    virtual void AffectWorkId(int value) = 0;
};

class IColonistAnimationController {
public:
    virtual ~IColonistAnimationController() = default;
    virtual void Link(IColonistStateController& colonistStateController,
                      IAgentStateController& agentStateController) = 0;
    virtual void Unlink() = 0;
};

// A colonist's view.
class IColonist {
public:
    virtual ~IColonist() = default;
    // Where the status indicators stand over the colonist.
    [[nodiscard]] virtual eng::Transform* GetStatusIndicatorsPositions() const = 0;
};

class IBearStateController : public virtual eng::rx::IDisposable {
public:
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsRewarding() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsWalking() const = 0;
    virtual void AffectRewarding(bool value) = 0;
    virtual void AffectWalking(bool value) = 0;
};

class IBearAnimationController {
public:
    virtual ~IBearAnimationController() = default;
    virtual void Link(IBearStateController& bearStateController,
                      IAgentStateController& agentStateController) = 0;
    virtual void Unlink() = 0;
};

// The bear's view (a marker).
class IBear {
public:
    virtual ~IBear() = default;
};

// The endless behaviour flow of a colonist or the bear; disposing it ends the flow.
class IAIController : public virtual eng::rx::IDisposable {};

// A behaviour state that its controller can stop and run again.
class IAIInterruptibleState {
public:
    virtual ~IAIInterruptibleState() = default;
    // Whether the controller may interrupt the state when the day phase or the roster changes.
    [[nodiscard]] virtual bool IsInterruptible() const = 0;
    [[nodiscard]] virtual bool IsStopped() const = 0;
    virtual void Stop() = 0;
    // Prepares a new run under the token.
    virtual void Reset(eng::async::CancellationToken token) = 0;
};

} // namespace game
