// Which agents a pass of the follow system reads, and in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/ecs/contexts/AgentContext.h"

namespace game {
namespace {

// The agents a pass reads, by their places in the store; onRead runs at each read.
std::vector<int> PassOrder(AgentMotion& motion, const std::vector<int>& stillMoving,
                           const std::function<void(int)>& onRead = {}) {
    std::vector<int> read;
    motion.Pass([&](AgentEntity& agent) {
        read.push_back(agent.StorageIndex());
        if (onRead) onRead(agent.StorageIndex());
        return std::find(stillMoving.begin(), stillMoving.end(), agent.StorageIndex()) != stillMoving.end();
    });
    return read;
}

TEST(AgentMotionTest, APassReadsEachStirredAgentOnceInTheOrderOfTheStore) {
    AgentContext agents;
    std::vector<AgentEntity*> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(agents.CreateEntity());
        ASSERT_EQ(made.back()->StorageIndex(), i);
    }
    AgentMotion& motion = agents.Motion();
    for (const int i : {4, 0, 2, 4, 0})
        motion.Stir(*made[static_cast<size_t>(i)]);
    EXPECT_EQ(PassOrder(motion, {0, 4}), (std::vector<int>{0, 2, 4}));

    // Those still walking are read again, with the ones stirred since merged in among them.
    for (const int i : {5, 3, 1})
        motion.Stir(*made[static_cast<size_t>(i)]);
    EXPECT_EQ(PassOrder(motion, {}), (std::vector<int>{0, 1, 3, 4, 5}));
    EXPECT_EQ(motion.Read().size(), 5u);
    EXPECT_EQ(PassOrder(motion, {}), (std::vector<int>{})) << "all at rest";

    // A read that stirs an agent read before it in the same pass.
    for (const int i : {4, 1, 3})
        motion.Stir(*made[static_cast<size_t>(i)]);
    EXPECT_EQ(PassOrder(motion, {3, 4},
                        [&](int at) {
                            if (at == 4) motion.Stir(*made[0]);
                        }),
              (std::vector<int>{1, 3, 4}));
    motion.Stir(*made[2]);
    EXPECT_EQ(PassOrder(motion, {}), (std::vector<int>{0, 2, 3, 4}));
}

} // namespace
} // namespace game
