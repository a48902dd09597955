#pragma once
// What a walker (a colonist or the bear) shows of its navigation agent, one shape for both:
//
// - FollowAgentSystem: every frame, each walker of the group (Position, Rotation, LinkedAgent and
//   whatever the walker's kind adds) takes its agent entity's position and rotation, and its view
//   (TransformProvider) is placed and turned there. The walker's components are written in place: a
//   crowd walks every frame, and a replace per walker would have the two systems below collect every
//   one of them only to do the same. A walker whose agent stands where the walker's components say
//   leaves its view alone, as the view shows that place already: since the last walk it was placed
//   there, by this system or by the two below. After a walker joined the group, or any walker's view
//   was linked or replaced, every view is placed once more, unchanged or not. Otherwise only the
//   walkers whose agent can have moved are looked at: the agents the agent follow system read in this
//   frame (see AgentMotion.h), and those whose position or rotation was added or replaced since.
// - PositionApply: when the walker comes to have Position and TransformProvider, or either is
//   replaced (a walker put to bed, a view linked later), its view is moved there, unless the walker
//   followed its agent in this frame (its view is placed already).
// - RotationApply: when the walker comes to have Rotation or TransformProvider (the first of the two
//   to arrive; the second arriving is no trigger by itself), or either is replaced, its view is
//   turned when both are there, unless the walker followed its agent in this frame.
#include <utility>
#include <vector>

#include "engine/ecs/Group.h"
#include "engine/ecs/ISystem.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/Matchers.h"
#include "game/ecs/contexts/AgentContext.h"
#include "game/ecs/entities/AgentEntity.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

// The agent, when it has a place to follow.
[[nodiscard]] inline const AgentEntity* PlacedAgent(const AgentEntity* agent) {
    return agent && agent->Has<PositionComponent>() && agent->Has<RotationComponent>() ? agent : nullptr;
}
[[nodiscard]] inline const AgentEntity* PlacedAgent(const LinkedAgent& link) {
    return PlacedAgent(link.Value);
}
template <class TEntity> [[nodiscard]] const AgentEntity* PlacedAgent(const TEntity& walker) {
    return PlacedAgent(walker.template Get<LinkedAgent>());
}

// True when the walker is of the followers' group and followed its agent in this frame.
template <class TEntity>
[[nodiscard]] bool FollowedItsAgent(const eng::ecs::Group& followers, const TEntity& walker) {
    return followers.ContainsEntity(&walker) && PlacedAgent(walker);
}

template <class TEntity> class FollowAgentSystem : public eng::ecs::IExecuteSystem {
public:
    void Execute() override {
        std::vector<AgentEntity*> replaced;
        std::swap(replaced, _replaced);
        if (_placeAll) {
            _placeAll = false;
            _walkers.template Each<PositionComponent, RotationComponent, LinkedAgent>(
                [](TEntity& walker, PositionComponent& place, RotationComponent& turn,
                   const LinkedAgent& link) { Follow(walker, place, turn, link.Value, true); });
            return;
        }
        // The walkers of the agents read in this frame are all found first and what following reads
        // of them is fetched ahead, so that a crowd's lookups and reads of memory overlap instead of
        // waiting walker by walker. A walker that a view's observer links to another agent meanwhile
        // still follows the agent it was found by in this frame; it has joined the group again, so
        // every view is placed once more in the next frame.
        _found.clear();
        for (AgentEntity* agent : _motion.Read())
            if (TEntity* walker = WalkerOf(agent)) {
                __builtin_prefetch(walker);
                __builtin_prefetch(reinterpret_cast<const char*>(walker) + 64);
                _found.push_back({agent, walker});
            }
        for (const auto& [agent, walker] : _found)
            FetchAhead(*walker);
        for (const auto& [agent, walker] : _found)
            FollowFound(agent, walker);
        for (AgentEntity* agent : replaced)
            FollowAgentOf(agent);
    }

protected:
    FollowAgentSystem(AgentContext& agents, eng::ecs::TypedContext<TEntity>& context,
                      const eng::ecs::Matcher& walkers)
        : _walkers(context.GetGroup(walkers)), _motion(agents.Motion()) {
        // A walker that joins (or has one of the group's components replaced), and a view linked or
        // replaced, may show another place than the walker's components.
        auto placeAll = [this](eng::ecs::Group&, eng::ecs::Entity&, int, void*) { _placeAll = true; };
        _heard.push_back(_walkers.OnEntityAdded.Connect(placeAll));
        _heard.push_back(
            context.GetGroup(eng::ecs::Matchers<TEntity>::template AllOf<TransformProviderComponent>())
                .OnEntityAdded.Connect(placeAll));
        // An agent's place or turn given by a replace rather than read from its navigation agent.
        _heard.push_back(
            agents
                .GetGroup(
                    eng::ecs::Matchers<AgentEntity>::template AllOf<PositionComponent, RotationComponent>())
                .OnEntityAdded.Connect([this](eng::ecs::Group&, eng::ecs::Entity& agent, int, void*) {
                    _replaced.push_back(static_cast<AgentEntity*>(&agent));
                }));
    }

    // The walker the agent moves, or null.
    [[nodiscard]] virtual TEntity* WalkerOf(AgentEntity* agent) const = 0;

private:
    void FollowAgentOf(AgentEntity* agent) { FollowFound(agent, WalkerOf(agent)); }
    // The walker is found by its link to the agent: the link is not read again.
    void FollowFound(const AgentEntity* agent, TEntity* walker) {
        if (!walker || !_walkers.ContainsEntity(walker)) return;
        Follow(*walker, walker->template Get<PositionComponent>(), walker->template Get<RotationComponent>(),
               agent, false);
    }

    // Starts fetching the walker's place, turn and view.
    static void FetchAhead(const TEntity& walker) {
        if (walker.template Has<PositionComponent>())
            __builtin_prefetch(&walker.template Get<PositionComponent>());
        if (walker.template Has<RotationComponent>())
            __builtin_prefetch(&walker.template Get<RotationComponent>());
        if (walker.template Has<TransformProviderComponent>())
            __builtin_prefetch(walker.template Get<TransformProviderComponent>().Value.get());
    }

    // The walker follows its linked agent.
    static void Follow(TEntity& walker, PositionComponent& place, RotationComponent& turn,
                       const AgentEntity* linked, bool placeAll) {
        const AgentEntity* agent = PlacedAgent(linked);
        if (!agent) return;
        const eng::Vector3& position = agent->Get<PositionComponent>().Value;
        const eng::Quaternion& rotation = agent->Get<RotationComponent>().Value;
        // Written when changed only: most of a crowd stands still, and its views are not even read.
        const bool moved = place.Value != position;
        const bool turned = turn.Value != rotation;
        if (!moved && !turned && !placeAll) return;
        if (moved) place.Value = position;
        if (turned) turn.Value = rotation;
        if (!walker.template Has<TransformProviderComponent>()) return;
        if (const auto& view = walker.template Get<TransformProviderComponent>().Value)
            view->SetPose(position, rotation);
    }

    eng::ecs::TypedGroup<TEntity>& _walkers;
    AgentMotion& _motion;
    std::vector<AgentEntity*> _replaced;
    std::vector<std::pair<AgentEntity*, TEntity*>> _found; // this frame's walkers, kept for their storage
    std::vector<eng::Connection> _heard;
    bool _placeAll = true;
};

template <class TEntity> class PositionApply : public GroupReactiveSystem<TEntity> {
protected:
    PositionApply(eng::ecs::TypedContext<TEntity>& context, int position, int transformProvider,
                  const eng::ecs::Matcher& followers)
        : GroupReactiveSystem<TEntity>(context,
                                       {GroupReactiveSystem<TEntity>::AllOf({position, transformProvider})}),
          _followers(context.GetGroup(followers)) {}

    [[nodiscard]] bool Filter(TEntity& walker) override {
        return walker.template Has<PositionComponent>() &&
               walker.template Has<TransformProviderComponent>() && !FollowedItsAgent(_followers, walker);
    }
    void Execute(const std::vector<TEntity*>& walkers) override {
        for (TEntity* walker : walkers)
            if (const auto& view = walker->template Get<TransformProviderComponent>().Value)
                view->SetPosition(walker->template Get<PositionComponent>().Value);
    }

private:
    const eng::ecs::Group& _followers;
};

template <class TEntity> class RotationApply : public GroupReactiveSystem<TEntity> {
protected:
    RotationApply(eng::ecs::TypedContext<TEntity>& context, int rotation, int transformProvider,
                  const eng::ecs::Matcher& followers)
        : GroupReactiveSystem<TEntity>(
              context, {{eng::ecs::AnyOf({rotation, transformProvider}), eng::ecs::GroupEvent::Added}}),
          _followers(context.GetGroup(followers)) {}

    [[nodiscard]] bool Filter(TEntity& walker) override {
        return walker.template Has<RotationComponent>() &&
               walker.template Has<TransformProviderComponent>() && !FollowedItsAgent(_followers, walker);
    }
    void Execute(const std::vector<TEntity*>& walkers) override {
        for (TEntity* walker : walkers)
            if (const auto& view = walker->template Get<TransformProviderComponent>().Value)
                view->SetRotation(walker->template Get<RotationComponent>().Value);
    }

private:
    const eng::ecs::Group& _followers;
};

} // namespace game
