/*
 * Drives the give handler resolved from a test world's container. Calculate turns a reward's count
 * text into a number without giving anything, and Process then adds a ready amount to the gems or
 * to a resource buffer. The last test covers the way back, from amounts to text, and needs no
 * world.
 */
#include <gtest/gtest.h>

#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/ui/indicators/rewards/GemGiveHandler.h"
#include "tests/game/ui/indicators/rewards/RewardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

TEST(RewardGiveHandlerTest, WorksOutGemAndResourceAmounts) {
    test::RewardWorld w;
    w.AddBuffer("wood-buffer", "gr_wood", 0);
    // The 3 and 6 make a rate of 30, as the cases below show: times 2 it gives 60, divided by 3 it
    // gives 10.
    w.AddManufacturer("wood-buffer", 3, 6);
    w.AddManufacturer("wood-buffer", 100, 1, false); // not visible: no part of the rate
    auto handler = w.container.Resolve<IRewardGiveHandler>();
    struct Case {
        RewardInfo reward;
        float amount;
    };
    // An unknown key or unreadable count gives 0 and keeps the element name. Gem counts are
    // evaluated as expressions after an "@", while resource counts are evaluated without one too,
    // which is why "3 0" gives 30.
    for (const Case& c : {
             Case{{"gems", "5", ""}, 5},
             Case{{"gem", "2.5", ""}, 2.5f},
             Case{{"gems", "@2+3*4", ""}, 14},
             Case{{"gems", "lots", ""}, 0},
             Case{{"Gems", "5", ""}, 0}, // keys are exact
             Case{{"gr_wood", "40", ""}, 40},
             Case{{"gr_wood", "@{resource_rate}*2", ""}, 60},
             Case{{"gr_wood", "@{resource_rate}", ""}, 30},
             Case{{"gr_wood", "@@{resource_rate}/3", ""}, 10},
             Case{{"gr_wood", "3 0", ""}, 30},
             Case{{"gr_unknown", "40", ""}, 0},
         }) {
        const ReadyRewardInfo ready = handler->Calculate(c.reward);
        EXPECT_FLOAT_EQ(ready.count, c.amount) << c.reward.element << " " << c.reward.count;
        EXPECT_EQ(ready.element, c.reward.element);
    }

    eng::test::LogCapture log;
    // Gems have no production rate, so the placeholder is an error and the amount falls to 0.
    EXPECT_EQ(handler->Calculate({"gems", "@{resource_rate}", ""}).count, 0);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, GemGiveHandler::ExpressionError));
    EXPECT_EQ(handler->Calculate({"gr_wood", "x*", ""}).count, 0);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "pharse error rpn for x*"));
}

TEST(RewardGiveHandlerTest, GivesIntoBuffersUpToTheirCapacity) {
    test::RewardWorld w;
    w.AddBuffer("plain", "gr_a", 90, 100);
    w.AddBuffer("second", "gr_b", 90, 100, 150);
    w.AddBuffer("over", "gr_c", 130, 100);
    w.AddBuffer("negative", "gr_d", 10, 100);
    w.AddBuffer("bounded", "gr_e", 0, 10);
    w.AddBuffer("unbounded", "gr_e", 0);
    auto handler = w.container.Resolve<IRewardGiveHandler>();
    EXPECT_TRUE(handler->Process({"gr_a", 30, ""}));
    EXPECT_TRUE(handler->Process({"gr_b", 30, ""}));
    EXPECT_TRUE(handler->Process({"gr_c", 5, ""}));
    EXPECT_TRUE(handler->Process({"gr_d", -4, ""}));
    EXPECT_TRUE(handler->Process({"gr_e", 50, ""}));
    // 90+30 is cut to the maximum of 100. "second" has a larger last limit of 150, so its 120
    // stands. "over" started at 130 and is pulled down to 100 even though 5 was added.
    EXPECT_DOUBLE_EQ(w.Count("plain"), 100);
    EXPECT_DOUBLE_EQ(w.Count("second"), 120);
    EXPECT_DOUBLE_EQ(w.Count("over"), 100);
    EXPECT_DOUBLE_EQ(w.Count("negative"), 6);
    EXPECT_DOUBLE_EQ(w.Count("unbounded"), 50); // the buffer without a maximum is preferred
    EXPECT_DOUBLE_EQ(w.Count("bounded"), 0);

    const float gems = w.gems->Gems().Value();
    EXPECT_TRUE(handler->Process({"gems", 5, ""}));
    // Gem amounts must be above zero, unlike resource amounts, where -4 was accepted above and
    // took the buffer from 10 to 6.
    EXPECT_FALSE(handler->Process({"gems", 0, ""}));
    EXPECT_FALSE(handler->Process({"gem", -3, ""}));
    EXPECT_FALSE(handler->Process({"gr_unknown", 5, ""}));
    EXPECT_FLOAT_EQ(w.gems->Gems().Value(), gems + 5);

    // Disposed with the location: nothing is worked out or given any more.
    std::dynamic_pointer_cast<eng::rx::IDisposable>(handler)->Dispose();
    EXPECT_EQ(handler->Calculate({"gems", "5", ""}).count, 0);
    EXPECT_FALSE(handler->Process({"gems", 5, ""}));
    EXPECT_FLOAT_EQ(w.gems->Gems().Value(), gems + 5);
}

TEST(RewardGiveHandlerTest, RewardInfosWriteAmountsAsInvariantNumbers) {
    EXPECT_EQ(MakeRewardInfo("gr_wood", 100.0f, "").count, "100");
    EXPECT_EQ(MakeRewardInfo("gr_wood", 2.5f, "").count, "2.5");
    // The shortest text that stands for the float is expected, not its longer binary expansion.
    // Very large values switch to an exponent, as the next line shows.
    EXPECT_EQ(MakeRewardInfo("gr_wood", 0.1f, "").count, "0.1");
    EXPECT_EQ(MakeRewardInfo("gr_wood", 1e15f, "").count, "1E+15");
    const RewardInfo raw = ReadyRewardInfo("gems", 12.25f, R"({"view":"x"})").ToRaw();
    EXPECT_EQ(raw.element, "gems");
    EXPECT_EQ(raw.count, "12.25");
    EXPECT_EQ(raw.payload, R"({"view":"x"})");
    // The argument order differs between the types: here the payload comes before the count, while
    // RewardInfo takes the count first.
    const RewardInfo dto = MakeRewardInfo(RewardElementDTO{"gr_food", R"({"whole":true})", "@2*2"});
    EXPECT_EQ(dto.count, "@2*2");
    EXPECT_EQ(dto.payload, R"({"whole":true})");
}
