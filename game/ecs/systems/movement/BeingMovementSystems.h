#pragma once
// What a walker (a colonist or the bear) shows of its navigation agent, one shape for both:
//
// - FollowAgentSystem: every frame, each walker of the group (Position, Rotation, LinkedAgent and
//   whatever the walker's kind adds) takes its agent entity's position and rotation (replaced, also
//   when unchanged, so the view below is placed every frame).
// - PositionApply: when the walker comes to have Position and TransformProvider, or either is
//   replaced, its view is moved there.
// - RotationApply: when the walker comes to have Rotation or TransformProvider (the first of the two
//   to arrive; the second arriving is no trigger by itself), or either is replaced, its view is
//   turned when both are there.
#include <vector>

#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

template <class TEntity> class FollowAgentSystem : public BufferedExecuteSystem<TEntity> {
public:
    void Execute() override {
        _walkers.GetEntities(this->Buffer);
        for (TEntity* walker : this->Buffer) {
            const AgentEntity* agent = walker->template Get<LinkedAgent>().Value;
            if (!agent || !agent->Has<PositionComponent>() || !agent->Has<RotationComponent>()) continue;
            walker->template Replace<PositionComponent>(agent->Get<PositionComponent>().Value);
            walker->template Replace<RotationComponent>(agent->Get<RotationComponent>().Value);
        }
    }

protected:
    FollowAgentSystem(eng::ecs::TypedContext<TEntity>& context, const eng::ecs::Matcher& walkers)
        : _walkers(context.GetGroup(walkers)) {}

private:
    eng::ecs::TypedGroup<TEntity>& _walkers;
};

template <class TEntity> class PositionApply : public GroupReactiveSystem<TEntity> {
protected:
    PositionApply(eng::ecs::TypedContext<TEntity>& context, int position, int transformProvider)
        : GroupReactiveSystem<TEntity>(context,
                                       {GroupReactiveSystem<TEntity>::AllOf({position, transformProvider})}) {
    }

    [[nodiscard]] bool Filter(TEntity& walker) override {
        return walker.template Has<PositionComponent>() && walker.template Has<TransformProviderComponent>();
    }
    void Execute(const std::vector<TEntity*>& walkers) override {
        for (TEntity* walker : walkers)
            if (const auto& view = walker->template Get<TransformProviderComponent>().Value)
                view->SetPosition(walker->template Get<PositionComponent>().Value);
    }
};

template <class TEntity> class RotationApply : public GroupReactiveSystem<TEntity> {
protected:
    RotationApply(eng::ecs::TypedContext<TEntity>& context, int rotation, int transformProvider)
        : GroupReactiveSystem<TEntity>(
              context, {{eng::ecs::AnyOf({rotation, transformProvider}), eng::ecs::GroupEvent::Added}}) {}

    [[nodiscard]] bool Filter(TEntity& walker) override {
        return walker.template Has<RotationComponent>() && walker.template Has<TransformProviderComponent>();
    }
    void Execute(const std::vector<TEntity*>& walkers) override {
        for (TEntity* walker : walkers)
            if (const auto& view = walker->template Get<TransformProviderComponent>().Value)
                view->SetRotation(walker->template Get<RotationComponent>().Value);
    }
};

} // namespace game
