/*
 * Checks the day dial: phases given in minutes become wedges in two layers, with an arrow, a clock
 * text and a highlight on the current phase. The time comes from a factor on the location entity,
 * 0 at midnight and 0.5 at noon, and the shown popup follows each change of it. DialWorld puts the
 * schedule and the entity in place before making the popup; a test then shows it, moves the factor
 * with At and reads the wedges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/ui/popups/UtilityPopupTemplates.h"
#include "game/ui/popups/scheduler/SchedulerPopupsController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using P = MainSchedulePhaseTypes;

// Start and end are minutes from midnight: 360 is 06:00, 1320 is 22:00 and 1440 the end of the
// day.
MainSchedulePhaseConfig Phase(P phase, int start, int end) {
    MainSchedulePhaseConfig config;
    config.phase = phase;
    config.minuteStart = start;
    config.minuteEnd = end;
    return config;
}

// The night is split at midnight into a first and a last phase of the same kind. The dial has to
// join them, so these five phases give four wedges.
const std::vector<MainSchedulePhaseConfig> Day{Phase(P::Sleep, 0, 360), Phase(P::Work, 360, 720),
                                               Phase(P::Eat, 720, 780), Phase(P::Work, 780, 1320),
                                               Phase(P::Sleep, 1320, 1440)};

// Two rotations about the viewer's axis are the same turn.
bool SameTurn(eng::Quaternion a, eng::Quaternion b) {
    // For unit quaternions the dot product is the cosine of half the angle between them. The
    // absolute value is needed because q and -q are the same rotation, as with turns of -330 and
    // 30 degrees. The limit lets through a difference of about 1.6 degrees.
    return std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 0.9999f;
}

struct DialWorld {
    explicit DialWorld(std::vector<MainSchedulePhaseConfig> phases) {
        auto schedule = std::make_shared<MainScheduleConfigSO>();
        schedule->phases = std::move(phases);
        auto config = std::make_shared<LocationConfig>();
        config->mainScheduleConfig = AssetRef<MainScheduleConfigSO>(schedule);
        popups.container.BindInstance(std::shared_ptr<const LocationConfig>(config));
        // The entity gets its factor before the popup is made, so there is a time to read from the
        // start, here midnight.
        location.CreateLocation().Replace<LocationFactorComponent>(0.0f);
        popup = popups.Make<SchedulerPopupsController>(UtilityPopupTemplates::SchedulerPopup);
    }
    // Time moves by replacing the component on the entity; the popup is not called. Its texts and
    // highlights are read right after, with no frame between.
    void At(float factor) {
        location.c.location.GetLocationEntity()->Replace<LocationFactorComponent>(factor);
    }
    // Lists the lit wedges in spawn order as "from-to" hours. A phase has a wedge in each layer,
    // so one lit phase gives the same text twice.
    [[nodiscard]] std::vector<std::string> Highlighted() const {
        std::vector<std::string> lit;
        for (const SchedulePopup_Interval* wedge : popup->Spawned())
            if (wedge->IsActual())
                lit.push_back(std::to_string(wedge->minHours) + "-" + std::to_string(wedge->maxHours));
        return lit;
    }

    test::LocationWorld location;
    test::PopupTestWorld popups{location.scene, location.container};
    SchedulerPopupsController* popup = nullptr;
};

} // namespace

TEST(SchedulerPopupTest, TheDayDrawsFourWedgesPerLayerWithTheNightAsOne) {
    DialWorld w(Day);
    ASSERT_TRUE(w.popup);
    eng::async::Forget(w.popup->Show(true));
    const auto& wedges = w.popup->Spawned();
    // Four wedges for each of two layers, one layer after the other, hence the i % 4 below; index
    // 4 is the night again, in the second layer.
    ASSERT_EQ(wedges.size(), 8u);
    const std::vector<std::pair<int, int>> hours{{22, 6}, {6, 12}, {12, 13}, {13, 22}};
    for (size_t i = 0; i < wedges.size(); ++i) {
        EXPECT_EQ(wedges[i]->minHours, hours[i % 4].first) << i;
        EXPECT_EQ(wedges[i]->maxHours, hours[i % 4].second) << i;
    }
    // The night: from 22:00, a third of the day.
    const SchedulePopup_Interval& night = *wedges[4];
    // An hour is 360 / 24 = 15 degrees, and clockwise turns are negative. The start at 22:00 is 22
    // * 15 = 330, the length of 8 hours is 120, and the icon sits in the middle at 60.
    EXPECT_TRUE(SameTurn(night.transform().LocalRotation(), eng::Quaternion::Euler(0, 0, -330)));
    EXPECT_TRUE(
        SameTurn(night.rightElements.at(0)->transform().LocalRotation(), eng::Quaternion::Euler(0, 0, -120)));
    EXPECT_TRUE(
        SameTurn(night.iconParentRoot->transform().LocalRotation(), eng::Quaternion::Euler(0, 0, -60)));
    EXPECT_TRUE(night.data.at(2).root->ActiveSelf()) << "the sleep icon";
    EXPECT_FALSE(night.data.at(0).root->ActiveSelf()) << "no work icon";

    // The night runs from 22 to 6, so its start is greater than its end, and 23:30 has to count as
    // inside although it is not below 6. The arrow stands at 23.5 * 15 = 352.5 degrees.
    w.At(23.5f / 24);
    EXPECT_EQ(w.Highlighted(), (std::vector<std::string>{"22-6", "22-6"}));
    EXPECT_TRUE(
        SameTurn(w.popup->arrowRoot->transform().LocalRotation(), eng::Quaternion::Euler(0, 0, -352.5f)));
    EXPECT_EQ(w.popup->timerLabel->GetText(), "23:30");
    // Exactly 06:00 is both the end of the night and the start of work; only the phase that starts
    // is lit.
    w.At(0.25f);
    EXPECT_EQ(w.Highlighted(), (std::vector<std::string>{"6-12", "6-12"}));
    // The end of the day reads as midnight, not as 24:00.
    w.At(1);
    EXPECT_EQ(w.popup->timerLabel->GetText(), "00:00");
}

TEST(SchedulerPopupTest, APhaseIsHighlightedFromItsWholeHour) {
    // Minute 450 is 07:30. The highlight works in whole hours, 450 / 60 = 7, while the drawing
    // keeps the minutes, 7.5 * 15 = 112.5 degrees.
    DialWorld w({Phase(P::Sleep, 0, 450), Phase(P::Work, 450, 720), Phase(P::Eat, 720, 1440)});
    ASSERT_TRUE(w.popup);
    eng::async::Forget(w.popup->Show(true));
    // 7.1 hours is 07:06, before the phase's real start but already past its whole hour, so work
    // is lit and sleep no longer is.
    w.At(7.1f / 24);
    EXPECT_EQ(w.Highlighted(), (std::vector<std::string>{"7-12", "7-12"}));
    EXPECT_TRUE(
        SameTurn(w.popup->Spawned()[1]->transform().LocalRotation(), eng::Quaternion::Euler(0, 0, -112.5f)))
        << "drawn from 07:30";
}

TEST(SchedulerPopupTest, OnePhaseIsTheWholeDayAndNoPhasesDrawNothing) {
    {
        // The phase covers only 06:00 to 22:00, yet as the sole one it fills the circle and is lit
        // at midnight too.
        DialWorld w({Phase(P::Work, 360, 1320)});
        ASSERT_TRUE(w.popup);
        eng::async::Forget(w.popup->Show(true));
        ASSERT_EQ(w.popup->Spawned().size(), 2u);
        for (const float at : {0.0f, 0.5f, 0.99f}) {
            w.At(at);
            EXPECT_EQ(w.Highlighted().size(), 2u) << at;
        }
        EXPECT_TRUE(SameTurn(w.popup->Spawned()[1]->rightElements.at(0)->transform().LocalRotation(),
                             eng::Quaternion::Euler(0, 0, -360)));
    }
    // Capturing starts before the popup is made, so an error logged while it is built from an
    // empty schedule would count as well.
    eng::test::LogCapture log;
    DialWorld w({});
    ASSERT_TRUE(w.popup);
    eng::async::Forget(w.popup->Show(true));
    w.At(0.5f);
    EXPECT_TRUE(w.popup->Spawned().empty());
    EXPECT_EQ(w.popup->timerLabel->GetText(), "12:00");
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(SchedulerPopupTest, ReopeningShowsOneSetOfWedges) {
    DialWorld w(Day);
    ASSERT_TRUE(w.popup);
    for (int showing = 0; showing < 2; ++showing) {
        eng::async::Forget(w.popup->Show(true));
        // Wedges left from the first showing would make this 16 the second time.
        EXPECT_EQ(w.popup->Spawned().size(), 8u);
        eng::async::Forget(w.popup->Hide(true));
        w.popups.Run(0.1);
        // Hiding has to empty the list and also remove the objects under the root, so both are
        // checked.
        EXPECT_TRUE(w.popup->Spawned().empty());
        EXPECT_TRUE(w.popup->elementsRoot->Children().empty());
    }
    w.At(0.5f);
    EXPECT_TRUE(w.Highlighted().empty()) << "a hidden popup follows the clock no more";
}
