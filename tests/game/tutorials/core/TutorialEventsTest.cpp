/*
 * Builds seven tutorial analytics events and holds each against the name "tutorial" and an exact
 * parameter list. The list is compared in order, so the step has to come before the family.
 */
#include "game/tutorials/core/events/TutorialEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace game;
using namespace game::TutorialEvents;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Params(const EventBase& event) {
    Pairs pairs;
    for (const auto& [key, value] : *event.Params)
        pairs.emplace_back(key, eng::sdk::TextForm(value));
    return pairs;
}

} // namespace

TEST(TutorialEventsTest, EachEventIsTutorialWithTheStepFirstAndItsFamily) {
    struct Case {
        // Held by reference, since a copy into the base type would slice off the derived event.
        const EventBase& event;
        Pairs params;
    };
    const Tutorial1 claim("quest1_claim");
    const MainTutorialStepCompleteEvent main("merge");
    const CompleteMainTutorial complete;
    const Sawmill_BuildProcess build;
    const Energy_closed closed;
    const ExpeditionCompleteEvent expedition("start");
    const DormCompleteEvent dorm("complete");
    const Case cases[] = {
        {claim, {{"step", "quest1_claim"}, {"tutorial", "main"}}},
        {main, {{"step", "merge"}, {"tutorial", "main"}}},
        {complete, {{"step", "complete"}, {"tutorial", "main"}}},
        {build, {{"step", "sawmill_build_popup_click"}, {"tutorial", "main"}}},
        {closed, {{"step", "energy_closed"}, {"tutorial", "main"}}},
        {expedition, {{"step", "start"}, {"tutorial", "expeditions"}}},
        {dorm, {{"step", "complete"}, {"tutorial", "new_dorm"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.event.Name(), "tutorial");
        // The second half of the first pair is the step, which labels a failing row; "complete"
        // fits two rows, told apart by the families in the printed pairs.
        EXPECT_EQ(Params(c.event), c.params) << c.params.front().second;
    }
}
