// The behaviour states' log lines, the state controllers and the animation bridge of the views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/colonists/ai/BaseBehaviour.h"
#include "game/colonists/navigation/WaypointsProvider.h"
#include "game/colonists/view/AnimationControllers.h"
#include "game/colonists/view/SimpleTransformProvider.h"
#include "game/colonists/view/StateControllers.h"
#include "game/colonists/view/ViewComponents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Empty on purpose: the log line begins with the name of the class, so renaming it changes the
// expected lines below.
class WalkToKitchen final : public BaseBehaviour {};

} // namespace

TEST(BehaviourBasicsTest, LogLinesNameTheStateAndMarkStartsEndsAndStops) {
    struct Case {
        const char* message;
        const char* line;
    };
    // Only the beginning of a message is matched, in any case, and it need not be a whole word:
    // "stopped" loses "stop" and keeps "ped". What follows is kept with its own space, hence the
    // two spaces before "work". "End" and "finish" share one mark, and "sto" is too short to match
    // and passes unchanged.
    const std::vector<Case> cases = {
        {"Stop", "WalkToKitchen : [Stop state] "},
        {"going to kitchen", "WalkToKitchen : going to kitchen"},
        {"start", "WalkToKitchen : [Start state] "},
        {"START work", "WalkToKitchen : [Start state]  work"},
        {"End of the walk", "WalkToKitchen : [Finish state]  of the walk"},
        {"finish", "WalkToKitchen : [Finish state]  "},
        {"stopped", "WalkToKitchen : [Stop state] ped"},
        {"sto", "WalkToKitchen : sto"},
        {"", "WalkToKitchen : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Made anew for each case, so exactly one captured line belongs to the message just
        // logged.
        eng::test::LogCapture log;
        WalkToKitchen state;
        state.Log(c.message);
        const auto lines = log.sink().Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, eng::LogLevel::Info);
        EXPECT_EQ(lines[0].text, c.line);
    }
}

TEST(BehaviourBasicsTest, TheColonistsViewFollowsItsStateFromTheMomentItIsLinked) {
    eng::test::SceneFixture scene;
    eng::GameObject& view = scene.Root("ColonistView");
    auto& animator = view.AddComponent<eng::Animator>();
    auto& animation = view.AddComponent<ColonistAnimationController>();
    // The animator has to be set before Link, which writes the state's current values into it
    // during the call.
    animation.animator = &animator;
    ColonistStateController state;
    // These values are set while no view is linked. Link has to bring them over, since no later
    // change would announce them.
    state.AffectWorking(true); // already at work when the view arrives
    state.AffectWorkId(5);
    state.AffectMove(1.5f);
    animation.Link(state, state);
    EXPECT_TRUE(animator.GetBool("isWorking"));
    EXPECT_TRUE(animator.GetBool("WorkTrigger")) << "fired at once";
    EXPECT_EQ(animator.GetInteger("WorkId"), 5);
    EXPECT_FLOAT_EQ(animator.GetFloat("MoveSpeed"), 1.5f);

    // The trigger stays set until something resets it, so without this the check after the next
    // call could not tell an old trigger from a new one.
    animator.ResetTrigger("WorkTrigger"); // the animation took it
    state.AffectWorking(true);
    EXPECT_FALSE(animator.GetBool("WorkTrigger")) << "working again is no change: no second trigger";
    state.AffectWorking(false);
    state.AffectSleeping(true);
    state.AffectWalking(true);
    EXPECT_FALSE(animator.GetBool("isWorking"));
    EXPECT_TRUE(animator.GetBool("isSleeping"));
    EXPECT_TRUE(animator.GetBool("isWalking"));

    animation.Unlink();
    // After unlinking, the state goes on changing, but the animator keeps the last value it was
    // given.
    state.AffectSleeping(false);
    EXPECT_TRUE(animator.GetBool("isSleeping")) << "unlinked";
}

TEST(BehaviourBasicsTest, TheBearWalksByAFloatAndEatsOnlyOnAChangeAfterLinking) {
    eng::test::SceneFixture scene;
    eng::GameObject& view = scene.Root("BearView");
    auto& animator = view.AddComponent<eng::Animator>();
    auto& animation = view.AddComponent<BearAnimationController>();
    animation.animator = &animator;
    BearStateController state;
    // Both values are true before linking, yet they are treated differently: walking is a lasting
    // condition and is applied at once, while eating is a trigger that would start a meal the view
    // was not there for.
    state.AffectRewarding(true);
    state.AffectWalking(true);
    animation.Link(state, state);
    EXPECT_FLOAT_EQ(animator.GetFloat("Walk"), 1.0f);
    EXPECT_FALSE(animator.GetBool("Eat")) << "the value at linking is not applied";
    // Rewarding already stands at true, so it has to go to false first to make the next true a
    // change.
    state.AffectRewarding(false);
    state.AffectRewarding(true);
    EXPECT_TRUE(animator.GetBool("Eat"));
    state.AffectWalking(false);
    EXPECT_FLOAT_EQ(animator.GetFloat("Walk"), 0.0f);
}

TEST(BehaviourBasicsTest, TheViewsTransformProviderIsMadeOnceOverTheMarkersTransform) {
    eng::test::SceneFixture scene;
    eng::GameObject& view = scene.Root("ColonistView");
    auto& marker = view.AddComponent<ColonistController>();
    auto& refs = view.AddComponent<ColonistRefsProvider>();
    // The provider is built over the transform of this marker, so the reference is set before the
    // provider is asked for.
    refs.reference = &marker;
    view.transform().SetPosition({1, 2, 3});
    const auto provider = refs.TransformProvider();
    ASSERT_TRUE(provider);
    // Asking again must give the same object, because a second provider would hold a position of
    // its own and have its own observers.
    EXPECT_EQ(refs.TransformProvider(), provider);
    EXPECT_EQ(provider->Position().Value(), (eng::Vector3{1, 2, 3}));
    provider->SetPosition({4, 0, 4});
    EXPECT_EQ(view.transform().Position(), (eng::Vector3{4, 0, 4}));
    // The link runs one way: a set on the provider moves the transform, but a move of the
    // transform does not reach the provider. The navigation agent differs here, as its reads
    // follow the transform.
    view.transform().SetPosition({9, 9, 9});
    EXPECT_EQ(provider->Position().Value(), (eng::Vector3{4, 0, 4})) << "not refreshed from the transform";
}

TEST(BehaviourBasicsTest, TheViewsProviderTellsAndMovesOnlyOnAChangedPlaceOrTurn) {
    // Placed and turned one after the other, or both in one call through the view's interface.
    for (const bool together : {false, true}) {
        SCOPED_TRACE(together ? "together" : "one after the other");
        eng::test::SceneFixture scene;
        eng::GameObject& view = scene.Root("ColonistView");
        view.transform().SetPosition({1, 0, 1});
        SimpleTransformProvider provider(view.transform());
        // SetPose is called through the interface that the view's users hold, while the single
        // sets go to the provider itself; both ways must tell the same changes.
        ITransformProviderWritable& writable = provider;
        std::vector<eng::Vector3> positions;
        std::vector<eng::Quaternion> rotations;
        auto p = provider.Position().Subscribe([&](const eng::Vector3& v) { positions.push_back(v); });
        auto r = provider.Rotation().Subscribe([&](const eng::Quaternion& v) { rotations.push_back(v); });
        const eng::Quaternion turned{0, 1, 0, 0};
        struct Step {
            // The four steps bring two changes. The first repeats the pose the provider was made
            // with and the third repeats the second, so only the second and the fourth are told.
            eng::Vector3 at;
            eng::Quaternion turn;
        };
        // Standing where it was made, then moved and turned, standing again, and back.
        for (const Step& s : {Step{{1, 0, 1}, eng::Quaternion::Identity()}, Step{{2, 0, 1}, turned},
                              Step{{2, 0, 1}, turned}, Step{{1, 0, 1}, eng::Quaternion::Identity()}}) {
            if (together) {
                writable.SetPose(s.at, s.turn);
            } else {
                provider.SetPosition(s.at);
                provider.SetRotation(s.turn);
            }
            // Checked after the steps without a change too: telling nothing must not mean that the
            // transform is out of place.
            EXPECT_EQ(view.transform().Position(), s.at);
            EXPECT_EQ(view.transform().Rotation(), s.turn);
        }
        EXPECT_EQ(positions, (std::vector<eng::Vector3>{{1, 0, 1}, {2, 0, 1}, {1, 0, 1}}))
            << "the value at subscribing, then the changes";
        EXPECT_EQ(rotations, (std::vector<eng::Quaternion>{eng::Quaternion::Identity(), turned,
                                                           eng::Quaternion::Identity()}));
    }
}

TEST(BehaviourBasicsTest, TheViewsProviderMovedBeforeAnyReadIsSeenByTheFirstReadAndTellsAfterIt) {
    eng::test::SceneFixture scene;
    eng::GameObject& view = scene.Root("ColonistView");
    SimpleTransformProvider provider(view.transform());
    const eng::Quaternion turned{0, 1, 0, 0};
    // Set while nobody has read or observed the provider. The transform has to move at once, and
    // the new pose must not be lost for whoever reads first.
    provider.SetPose({2, 0, 1}, turned);
    EXPECT_EQ(view.transform().Position(), (eng::Vector3{2, 0, 1}));
    EXPECT_EQ(provider.Position().Value(), (eng::Vector3{2, 0, 1})) << "the first read is up to date";
    EXPECT_EQ(provider.Rotation().Value(), turned);

    std::vector<eng::Vector3> positions;
    auto p = provider.Position().Subscribe([&](const eng::Vector3& v) { positions.push_back(v); });
    // The observer got (2, 0, 1) when it subscribed, so this set adds the second entry without any
    // read in between.
    provider.SetPosition({3, 0, 1});
    EXPECT_EQ(positions, (std::vector<eng::Vector3>{{2, 0, 1}, {3, 0, 1}})) << "observed now: a set tells";
}

TEST(BehaviourBasicsTest, TheWalkingSpeedIsToldOnlyWhenItChanges) {
    ColonistStateController colonist;
    BearStateController bear;
    // Both controllers are driven through their common interface, so the same rule is checked for
    // the colonist and the bear.
    for (IAgentStateController* state :
         {static_cast<IAgentStateController*>(&colonist), static_cast<IAgentStateController*>(&bear)}) {
        std::vector<float> speeds;
        auto s = state->MoveSpeed().Subscribe([&](float v) { speeds.push_back(v); });
        // Seven sets leave four entries: the two zeros at the start give one, the second 1.5 and
        // the last 0 add nothing. The return to 0 after 2 is a change and is told again.
        for (const float speed : {0.0f, 0.0f, 1.5f, 1.5f, 2.0f, 0.0f, 0.0f})
            state->AffectMove(speed);
        EXPECT_EQ(speeds, (std::vector<float>{0.0f, 1.5f, 2.0f, 0.0f}));
        EXPECT_EQ(state->MoveSpeed().Value(), 0.0f);
    }
}

TEST(BehaviourBasicsTest, TheBearsWaypointsReadFromDesignerDataAndFollowTheDesignersTransforms) {
    const auto read = eng::json::FromJson<WaypointsProvider>(nlohmann::ordered_json::parse(
        R"({"Waypoints": [{"x": 1, "z": 2}, {"x": 3, "y": 0, "z": 4}], "SpawnPoint": {"x": -1, "z": 5}})"));
    // Stops the test if the text could not be read, before the value is taken out of the result.
    ASSERT_TRUE(read);
    WaypointsProvider provider = read.Value();
    // The first waypoint and the spawn point leave out y, which is then read as 0, so designer
    // data may give points on the ground by x and z alone.
    EXPECT_EQ(provider.Waypoints, (std::vector<eng::Vector3>{{1, 0, 2}, {3, 0, 4}}));
    EXPECT_EQ(provider.SpawnPoint, (eng::Vector3{-1, 0, 5}));

    eng::test::SceneFixture scene;
    eng::GameObject& a = scene.Root("A");
    a.transform().SetPosition({7, 0, 7});
    // The generated path replaces the waypoints that were read and does not add to them: of the
    // two points and the one transform, only (7, 0, 7) is left.
    provider.GeneratePath({&a.transform()});
    EXPECT_EQ(provider.Waypoints, (std::vector<eng::Vector3>{{7, 0, 7}}));
}
