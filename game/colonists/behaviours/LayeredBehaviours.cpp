/*
 * Makes the trigger and state pairs through which one colonist picks a target, walks to it, waits
 * or works. A trigger answers whether its state may be entered, and two of the triggers also
 * change the shared target while they answer. FindMoveTargetTrigger writes the target into the
 * behaviour context, MoveToTargetTrigger clears its flag on arrival, and WorkTrigger reads the
 * position that remains. The states act on entities: the walking state sets the agent's
 * destination, and the work state sets the workplace's flag. Both sides reach the entities through
 * Colonist, which looks them up by id at each use.
 */
#include "game/colonists/behaviours/LayeredBehaviours.h"

#include <string>
#include <utility>

#include "engine/scene/Transform.h"
#include "game/colonists/ai/AIContextConstants.h"
#include "game/colonists/ai/AiDebug.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"
#include "game/location/schedule/IMainScheduleService.h"

namespace game::behaviours {

namespace {

const eng::Vector3 SleepTarget{-5.5f, 0, 16.5f};
// A length, squared where it is compared: two targets count as the same when their squared
// distance is below about 1e-10. A workstation moved by 0.001 gives 1e-6 and is therefore a new
// target.
constexpr float SameTarget = 0.00001f;

// What the triggers and states of one colonist read.
struct Colonist {
    // A null context leaves ecs null, and the lookups below then return null instead of failing.
    Colonist(int64_t selfId, const std::shared_ptr<IBehaviourContext>& context) : id(selfId) {
        if (context) ecs = context->Get<IEcsContext>(AIContextConstants::EcsContext);
    }
    [[nodiscard]] ColonistsEntity* Entity() const {
        // The entity is looked up on each call and not kept, so a colonist that has left the world
        // reads as null, not as a stale pointer.
        return ecs ? GetEntityWithId(ecs->Contexts().colonists, id) : nullptr;
    }
    [[nodiscard]] AgentEntity* Agent() const {
        const ColonistsEntity* colonist = Entity();
        return colonist && colonist->Has<LinkedAgent>() ? colonist->Get<LinkedAgent>().Value : nullptr;
    }
    // The agent stands within its radius of the point (squared distance, height included).
    [[nodiscard]] bool AgentWithin(eng::Vector3 point) const {
        const AgentEntity* agent = Agent();
        if (!agent || !agent->Has<PositionComponent>()) return false;
        // An agent without a radius gets 0, so it is within reach only when it stands exactly on
        // the point.
        const float radius = agent->Has<RadiusComponent>() ? agent->Get<RadiusComponent>().Value : 0.0f;
        const eng::Vector3 d = point - agent->Get<PositionComponent>().Value;
        // With a radius of 0.35 the limit is 0.1225. A point 0.3 away on x gives 0.09 and passes,
        // but a further height difference of 0.2 makes it 0.13 and fails.
        return d.x * d.x + d.y * d.y + d.z * d.z <= radius * radius;
    }
    // Follows the key held by the colonist to the manufacturer entity, and gives null for a
    // colonist that has no workplace linked.
    [[nodiscard]] ResourceManufacturerEntity* Workplace() const {
        const ColonistsEntity* colonist = Entity();
        if (!ecs || !colonist || !colonist->Has<LinkedResourceManufacturerKey>()) return nullptr;
        return GetEntityWithKey(ecs->Contexts().resourceManufacturer,
                                colonist->Get<LinkedResourceManufacturerKey>().Value);
    }
    void Log(const std::string& text) const { AiDebug::Log(std::to_string(id) + text); }

    int64_t id;
    std::shared_ptr<IEcsContext> ecs;
};

// Without a schedule the phase reads as None, which matches neither Sleep nor Work, so no target
// is found and no work starts.
MainSchedulePhaseTypes Phase(const std::shared_ptr<IMainScheduleService>& schedule) {
    return schedule ? schedule->CurrentPhaseType().Value() : MainSchedulePhaseTypes::None;
}

// Base for the triggers that hold no subscriptions and so have nothing to release.
class EnterTrigger : public IBehaviourCheckTrigger, public eng::rx::IDisposable {
public:
    void Dispose() override {}
};

// A state that carries only its name. It serves as it is for waiting, and as the base of the
// states that act on entities.
class NamedState : public IBehaviourState {
public:
    explicit NamedState(std::string name) : _name(std::move(name)) {}
    [[nodiscard]] std::string Name() const override { return _name; }
    void Dispose() override {}

private:
    std::string _name;
};

// ---- find a target ----

class FindMoveTargetTrigger final : public EnterTrigger {
public:
    // The context must not be null here: Colonist tolerates that, but the service lookups below
    // dereference it.
    FindMoveTargetTrigger(int64_t id, const std::shared_ptr<IBehaviourContext>& context)
        : _colonist(id, context), _context(context) {
        _workstations = context->Get<IManufactureWorkstationTransformProvider>(
            AIContextConstants::WorkstationTransformProvider);
        _schedule = context->Get<IMainScheduleService>(AIContextConstants::MainScheduleService);
    }

    // Not a pure test: a true answer also publishes the target and remembers it, so asking again
    // with the same target gives false.
    bool ShouldProcessState() override {
        const ColonistsEntity* colonist = _colonist.Entity();
        if (!colonist) return false;
        std::optional<eng::Vector3> position;
        switch (Phase(_schedule)) {
        case MainSchedulePhaseTypes::Sleep:
            position = SleepTarget;
            break;
        case MainSchedulePhaseTypes::Work:
            // A missing provider, workplace link or workstation leaves the position empty, and the
            // colonist then gets no new target.
            if (_workstations && colonist->Has<LinkedResourceManufacturerKey>())
                if (const eng::Transform* workstation = _workstations->GetWorkstationTransform(
                        colonist->Get<LinkedResourceManufacturerKey>().Value))
                    position = workstation->Position();
            break;
        default:
            return false;
        }
        if (!position) return false;
        // The last target is kept through the other phases too, so only a different position
        // counts as new.
        if (_last) {
            const eng::Vector3 d = *position - *_last;
            if (d.x * d.x + d.y * d.y + d.z * d.z < SameTarget * SameTarget) return false;
        }
        _colonist.Log(" find new target");
        _last = position;
        // The flag makes MoveToTargetTrigger start testing, and the position is what it measures
        // against. Both must be written before true is returned, since the walking and work
        // behaviours read them from the same context.
        _context->GetBool(StateConstants::HasTargetPosition)->SetValue(true);
        _context->GetVector(StateConstants::TargetPosition)->SetValue(*position);
        return true;
    }

private:
    Colonist _colonist;
    std::shared_ptr<IBehaviourContext> _context;
    std::shared_ptr<IManufactureWorkstationTransformProvider> _workstations;
    std::shared_ptr<IMainScheduleService> _schedule;
    std::optional<eng::Vector3> _last;
};

class FindMoveTargetBehaviour final : public NamedState {
public:
    FindMoveTargetBehaviour() : NamedState("FindMoveTargetBehaviour") {}
};

// ---- move to the target ----

class MoveToTargetTrigger final : public EnterTrigger {
public:
    MoveToTargetTrigger(int64_t id, const std::shared_ptr<IBehaviourContext>& context)
        : _colonist(id, context), _hasTarget(context->GetBool(StateConstants::HasTargetPosition)),
          _target(context->GetVector(StateConstants::TargetPosition)),
          _closest(context->GetFloat(StateConstants::ClosestDistance)) {}

    bool ShouldProcessState() override {
        if (!_hasTarget->Value()) return false;
        // Arrival is noticed here, while the trigger is being asked: the flag goes down and the
        // position stays as it was, which WorkTrigger relies on.
        if (_colonist.AgentWithin(_target->Value())) {
            _hasTarget->SetValue(false);
            return false;
        }
        return true;
    }

private:
    Colonist _colonist;
    std::shared_ptr<eng::rx::ReactiveProperty<bool>> _hasTarget;
    std::shared_ptr<eng::rx::ReactiveProperty<eng::Vector3>> _target;
    std::shared_ptr<eng::rx::ReactiveProperty<float>> _closest; // read, not used in the test
};

class MoveToTargetBehaviour final : public NamedState, public IEnterState {
public:
    MoveToTargetBehaviour(int64_t id, const std::shared_ptr<IBehaviourContext>& context)
        : NamedState("MoveToTargetBehaviour"), _colonist(id, context),
          _target(context->GetVector(StateConstants::TargetPosition)) {}

    void Enter() override {
        // The callback takes its own copy, so it does not depend on this state object, and the
        // copy shares ownership of the ECS context.
        Colonist colonist = _colonist;
        _target
            ->Subscribe([colonist](const eng::Vector3& target) {
                // The agent is looked up for each delivered target, because it may have gone since
                // the state was entered.
                if (AgentEntity* agent = colonist.Agent())
                    agent->Replace<NavMeshDestinationComponent>(target);
            })
            .AddTo(_disposable);
        _colonist.Log(" start motion");
    }
    void Exit() override {
        // The destination may already be absent, so it is tested before it is removed.
        if (AgentEntity* agent = _colonist.Agent(); agent && agent->Has<NavMeshDestinationComponent>())
            agent->Remove<NavMeshDestinationComponent>();
        _colonist.Log(" end motion");
    }
    void Dispose() override { _disposable.Dispose(); }

private:
    Colonist _colonist;
    std::shared_ptr<eng::rx::ReactiveProperty<eng::Vector3>> _target;
    eng::rx::CompositeDisposable _disposable;
};

// ---- wait ----

class AlwaysTrigger final : public EnterTrigger {
public:
    bool ShouldProcessState() override { return true; }
};

// ---- work ----

class WorkTrigger final : public EnterTrigger {
public:
    WorkTrigger(int64_t id, const std::shared_ptr<IBehaviourContext>& context)
        : _colonist(id, context), _target(context->GetVector(StateConstants::TargetPosition)),
          _schedule(context->Get<IMainScheduleService>(AIContextConstants::MainScheduleService)) {}

    bool ShouldProcessState() override {
        // The target flag is not consulted, because it is already cleared once the agent has
        // arrived. The stored position alone tells whether the colonist stands at its target.
        return Phase(_schedule) == MainSchedulePhaseTypes::Work && _colonist.AgentWithin(_target->Value());
    }

private:
    Colonist _colonist;
    std::shared_ptr<eng::rx::ReactiveProperty<eng::Vector3>> _target;
    std::shared_ptr<IMainScheduleService> _schedule;
};

class WorkBehaviour final : public NamedState, public IEnterState {
public:
    WorkBehaviour(int64_t id, const std::shared_ptr<IBehaviourContext>& context)
        : NamedState("WorkBehaviour"), _colonist(id, context) {}

    void Enter() override {
        // A colonist without a workplace can still enter the state; then only the log line is
        // written.
        if (ResourceManufacturerEntity* workplace = _colonist.Workplace())
            workplace->Set<WorkComponent>(true);
        _colonist.Log(" start to work");
    }
    void Exit() override {
        if (ResourceManufacturerEntity* workplace = _colonist.Workplace())
            workplace->Set<WorkComponent>(false);
        _colonist.Log(" end to work");
    }

private:
    Colonist _colonist;
};

} // namespace

// The id is that of the colonist entity. Trigger and state of each pair must be given the same
// context, since the target passes between behaviours through it.
TriggeredState FindMoveTargetBehaviourSO::Create(int64_t selfBattlerId,
                                                 std::shared_ptr<IBehaviourContext> context) {
    return {std::make_shared<FindMoveTargetTrigger>(selfBattlerId, context),
            std::make_shared<FindMoveTargetBehaviour>()};
}

TriggeredState MoveToTargetBehaviourSO::Create(int64_t selfBattlerId,
                                               std::shared_ptr<IBehaviourContext> context) {
    return {std::make_shared<MoveToTargetTrigger>(selfBattlerId, context),
            std::make_shared<MoveToTargetBehaviour>(selfBattlerId, context)};
}

// Waiting depends on neither the colonist nor the context, so both arguments are ignored.
TriggeredState WaitBehaviourSO::Create(int64_t, std::shared_ptr<IBehaviourContext>) {
    return {std::make_shared<AlwaysTrigger>(), std::make_shared<NamedState>("WaitBehaviour")};
}

TriggeredState WorkBehaviourSO::Create(int64_t selfBattlerId, std::shared_ptr<IBehaviourContext> context) {
    return {std::make_shared<WorkTrigger>(selfBattlerId, context),
            std::make_shared<WorkBehaviour>(selfBattlerId, context)};
}

} // namespace game::behaviours
