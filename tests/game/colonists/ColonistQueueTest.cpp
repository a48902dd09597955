// The kitchen's line keeps each colonist's place as colonists join and leave from anywhere in it,
// the same place that counting from the head gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <vector>

#include "game/colonists/states/ColonistQueue.h"
#include "game/colonists/states/EatStates.h"
#include "game/ecs/contexts/Contexts.h"

using namespace game;

namespace {

// Joins (a positive id) and leaves (a negative one) in order.
struct Case {
    const char* name;
    std::vector<int64_t> steps;
};

TEST(ColonistQueueTest, EveryColonistsPlaceMatchesCountingFromTheHead) {
    const Case cases[] = {
        {"the head leaves", {1, 2, 3, 4, -1, -2, 5, -3}},
        {"one from the middle leaves", {1, 2, 3, 4, 5, -3, -4, 6, -1}},
        {"the last leaves", {1, 2, 3, -3, 4, -2}},
        {"one not in the line leaves", {1, 2, -9, 3}},
        {"the line empties and fills again", {1, 2, -1, -2, 3, 4, -3}},
        {"a colonist in the line twice", {1, 2, 1, 3, -2, 4, -1, 5}},
        {"the head is in the line twice", {1, 2, 1, -1, 3}},
    };
    for (const Case& c : cases) {
        ColonistQueue line;
        std::list<int64_t> counted;
        for (const int64_t step : c.steps) {
            if (step > 0) {
                line.push_back(step);
                counted.push_back(step);
            } else {
                line.remove(-step);
                counted.remove(-step);
            }
            ASSERT_EQ(line.size(), counted.size()) << c.name;
            if (!counted.empty()) {
                EXPECT_EQ(line.front(), counted.front()) << c.name;
            }
            for (int64_t id = 1; id <= 9; ++id)
                EXPECT_EQ(line.IndexOf(id), QueueExtension::ElementsBefore(counted, id))
                    << c.name << ", colonist " << id << " after step " << step;
        }
    }
}

} // namespace
