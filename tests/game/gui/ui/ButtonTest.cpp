/*
 * Drives buttons through a simulated event system, or directly through ProcessClick, and checks
 * the clicks, failed clicks, press signals, disable-view calls and scale that result. The fixture
 * subscribes the buttons it makes to one journal, so the order of emissions across buttons can be
 * read from a single vector. The time of the last click is static and shared by the buttons, which
 * is why it is reset around each test and why many steps pass a chosen number of seconds between
 * taps. OnPressDown, OnPressUp and OnEveryClick are static as well, so their listeners hear
 * whichever button fires.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ButtonDisableViewHandler.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

using game::Button;

namespace {

// Keeps a log of calls and not just the latest state, so a repeated refresh can be told from a
// missing one.
class RecordingHandler final : public game::ButtonDisableViewHandler {
public:
    void MakeActive() override { calls.push_back("active"); }
    void MakeDisabled() override { calls.push_back("disabled"); }
    std::vector<std::string> calls;
};

// Two buttons side by side on an overlay canvas, an event system, and a journal of what they emit.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is static and outlives the fixture, so each test has to start from the state
        // where nothing has been clicked yet.
        Button::SetLastClickTime(Button::NeverClicked);
        eng::SceneManager::BuildScope build(f.scenes);
        events = &f.Root("EventSystem").AddComponent<eng::EventSystem>();
        eng::GameObject& canvas = f.Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        // The left button spans x 100 to 300 and the right one 400 to 600, both y 100 to 300. Taps
        // at (200, 200) and (500, 200) hit their centres, and x = 350 falls in the gap between
        // them.
        left = &MakeButton(canvas, "Left", {100, 100, 200, 200});
        right = &MakeButton(canvas, "Right", {400, 100, 200, 200});
        f.Frame();
    }
    void TearDown() override { Button::SetLastClickTime(Button::NeverClicked); }

    // Also used for canvases of other scenes: those buttons report to this fixture's journal too,
    // under their own name. The name is captured by value because the callbacks run long after
    // this call has returned.
    Button& MakeButton(eng::GameObject& canvas, const std::string& name, eng::Rect rect) {
        eng::GameObject& object = canvas.CreateChild(name);
        eng::test::MakeImageAt(object, rect);
        auto& button = object.AddComponent<Button>();
        button.OnClick().Subscribe([this, name](Button*) { journal.push_back(name + ":click"); }).AddTo(subs);
        // Failed clicks show up here with the interactable flag. A successful click leaves only
        // the ":click" entry, as the exact journal comparisons below confirm.
        button.OnClickAny()
            .Subscribe([this, name](bool interactable) {
                journal.push_back(name + ":any:" + (interactable ? "true" : "false"));
            })
            .AddTo(subs);
        return button;
    }

    eng::test::SceneFixture f;
    eng::EventSystem* events = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    std::vector<std::string> journal;
    // Declared after the scene fixture and the journal, so it is destroyed before them, while the
    // things the callbacks refer to still exist.
    eng::rx::CompositeDisposable subs;
};

} // namespace

TEST_F(ButtonTest, OneDebounceServesEveryButton) {
    eng::test::TapAt(*events, {200, 200});
    f.t.Frame(0.2);
    eng::test::TapAt(*events, {500, 200});
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:click"})) << "0.2 s later the second is dropped";

    // This tap comes 0.51 s after Left's click and 0.31 s after the dropped one. Left then clicks
    // again 0.31 s after Right, so the debounce window is longer than 0.2 s and no longer than
    // 0.31 s.
    f.t.Frame(0.31);
    eng::test::TapAt(*events, {500, 200});
    f.t.Frame(0.31);
    left->ProcessClick();
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:click", "Right:click", "Left:click"}));
}

TEST_F(ButtonTest, AClickOfAnEarlierRunDoesNotHoldBackAButtonOfALaterOne) {
    // Five frames of 2 s put the old clock near 10 s while the new run clicks near 0.1 s.
    // Subtracting one from the other would give about -9.9 s, which must not count as being inside
    // the window.
    f.t.Frames(5, 2.0);
    left->ProcessClick();
    ASSERT_EQ(journal, (std::vector<std::string>{"Left:click"}));
    // A new App starts its real-time clock again: the click at 10 s was on the old one.
    eng::test::SceneFixture later;
    eng::GameObject& canvas = later.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    Button& button = MakeButton(canvas, "Later", {100, 100, 200, 200});
    later.t.Frame(0.1);
    button.ProcessClick();
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:click", "Later:click"}));
    later.t.Frame(0.1);
    // A direct ProcessClick passes through the same debounce as a tap: 0.1 s after the previous
    // click it adds nothing.
    button.ProcessClick();
    EXPECT_EQ(journal.size(), 2u) << "the later run debounces on its own clock";
}

TEST_F(ButtonTest, ALaterRunMadeWhereAnEarlierOneLivedIsNotHeldBackByItsClick) {
    std::optional<eng::test::SceneFixture> run;
    for (int round = 0; round < 2; ++round) {
        // The optional builds each fixture in its own storage, so both runs have the same address
        // and cannot be told apart by it.
        run.emplace();
        eng::GameObject& canvas = run->Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        Button& button = MakeButton(canvas, "Run" + std::to_string(round), {100, 100, 200, 200});
        // Round 0 clicks after 20 * 0.5 = 10 s and round 1 after 0.5 s, so the second click
        // carries the earlier time.
        run->t.Frames(round == 0 ? 20 : 1, 0.5);
        button.ProcessClick();
        run.reset();
    }
    // The second run's App most likely sits where the first one's did; its clock is its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"Run0:click", "Run1:click"}));
}

TEST_F(ButtonTest, UnsuccessfulClicksCarryTheInteractableFlagAndStillDebounce) {
    std::vector<Button*> every;
    auto watch = Button::OnEveryClick().Subscribe([&](Button* b) { every.push_back(b); });
    // Two ways to refuse a click: Left is not interactable, while Right is switched off by its
    // other flag and still counts as interactable. The journal therefore shows false for Left and
    // true for Right.
    left->SetInteractable(false);
    right->SetIsEnabledButton(false);
    EXPECT_FALSE(right->IsEnabledButton());
    EXPECT_TRUE(right->Interactable());

    eng::test::TapAt(*events, {200, 200});
    f.t.Frame(0.2);
    eng::test::TapAt(*events, {500, 200});
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:any:false"})) << "a failed click debounces too";
    f.t.Frame(0.31);
    eng::test::TapAt(*events, {500, 200});
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:any:false", "Right:any:true"}));
    // The static click signal stays silent for failed clicks and fires below, once Right is
    // enabled again.
    EXPECT_TRUE(every.empty());

    right->SetIsEnabledButton(true);
    f.t.Frame(0.31);
    eng::test::TapAt(*events, {500, 200});
    EXPECT_EQ(every, (std::vector<Button*>{right}));
}

TEST_F(ButtonTest, ADragBeyondTheSwipeDistanceCancelsTheClick) {
    struct Case {
        bool dragLogic;
        float drag;
        bool clicks;
    };
    int upCount = 0;
    auto up = Button::OnPressUp().Connect([&](Button&, eng::PointerEventData&) { ++upCount; });
    // The limit itself still clicks: 31 exceeds 30 and cancels, 30 does not. With the drag logic
    // off even 80 clicks. The farthest point is x = 190, inside the button, so leaving it plays no
    // part.
    for (const Case c : {Case{true, 31, false}, Case{true, 30, true}, Case{false, 80, true}}) {
        SCOPED_TRACE(std::to_string(c.drag));
        journal.clear();
        upCount = 0;
        left->disableByDragLogic = c.dragLogic;
        left->maxSwipeDistance = 30;
        // Lets the debounce of the previous case run out; otherwise the next click could be
        // dropped for the wrong reason.
        f.t.Frame(0.5);
        events->PointerDown(0, {110, 110});
        events->PointerMove(0, {110 + c.drag, 110});
        events->PointerUp(0, {110 + c.drag, 110});
        EXPECT_EQ(journal.size(), c.clicks ? 1u : 0u);
        EXPECT_EQ(upCount, c.clicks ? 1 : 0) << "no press-up for a drag";
        EXPECT_FALSE(left->WasDrag().Value()) << "cleared by the release";
    }
}

TEST_F(ButtonTest, ASecondFingerIsIgnored) {
    events->PointerDown(0, {150, 150});
    events->PointerDown(1, {160, 160});
    // Finger 0 still owns the press, so this release over the button neither clicks nor ends that
    // press. The click comes when finger 0 lifts.
    events->PointerUp(1, {160, 160});
    EXPECT_TRUE(journal.empty()) << "lifting the second finger changes nothing";
    events->PointerUp(0, {150, 150});
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:click"}));
}

TEST_F(ButtonTest, SlidingOffGivesPressUpAtTheExitAndNoClick) {
    std::vector<std::string> press;
    auto down =
        Button::OnPressDown().Connect([&](Button&, eng::PointerEventData&) { press.push_back("down"); });
    auto up = Button::OnPressUp().Connect([&](Button&, eng::PointerEventData&) { press.push_back("up"); });
    events->PointerDown(0, {150, 150});
    events->PointerMove(0, {350, 150});
    // Press-up arrives with the move that leaves the button, before the finger is lifted. The
    // later release must not send a second one, so a down is matched by a single up.
    EXPECT_EQ(press, (std::vector<std::string>{"down", "up"}));
    events->PointerUp(0, {350, 150});
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(press.size(), 2u);
}

TEST_F(ButtonTest, APressUpListenerThatDisablesTheButtonTurnsTheClickIntoAFailedOne) {
    // Press-up is sent before the click is judged, so a listener can still change the outcome.
    // Only the enabled flag is cleared here, hence the true in the journal entry.
    auto up =
        Button::OnPressUp().Connect([](Button& b, eng::PointerEventData&) { b.SetIsEnabledButton(false); });
    eng::test::TapAt(*events, {200, 200});
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:any:true"}));
}

TEST_F(ButtonTest, TheDisableViewFollowsBothFlags) {
    eng::GameObject& object = left->gameObject();
    auto& first = object.AddComponent<RecordingHandler>();
    auto& second = object.AddComponent<RecordingHandler>();
    left->handler = &first;
    // The single handler and the list are both served, and an empty entry in the list is skipped.
    left->handlers = {nullptr, &second};
    left->SetInteractable(false);
    left->SetInteractable(false);
    EXPECT_FALSE(left->InteractableReactive().Value());
    left->SetInteractable(true);
    EXPECT_TRUE(left->InteractableReactive().Value());
    left->SetIsEnabledButton(false);
    // In order: two calls setting interactable to false, the second without any change of value,
    // then interactable back to true, then the enabled flag cleared. One false flag is enough for
    // the disabled view.
    const std::vector<std::string> expected{"disabled", "disabled", "active", "disabled"};
    EXPECT_EQ(first.calls, expected) << "every setter refreshes";
    EXPECT_EQ(second.calls, expected);
}

TEST_F(ButtonTest, ThePressScalesDownOnRealTimeAndSpringsBackFromWhereItWas) {
    game::ButtonSettings settings;
    settings.pushDownDuration = 0.2f;
    settings.pushUpDuration = 0.2f;
    settings.scaleMultiplier = 0.8f;
    left->settings = &settings;
    left->scaleOnClick = true;
    f.t.app().SetTimeScale(0);
    // The frames below add up to the 0.2 s push-down, so the scale should lie between the 0.8
    // multiplier and 1. After the release 0.25 s pass, more than the 0.2 s push-up needs.
    events->PointerDown(0, {150, 150});
    f.t.Frame(0.1);
    f.t.Frame(0.1);
    const float pressed = left->transform().LocalScale().x;
    EXPECT_LT(pressed, 1.0f) << "time scale 0 does not freeze the press";
    EXPECT_GE(pressed, 0.8f);
    events->PointerUp(0, {150, 150});
    f.t.Frame(0.1);
    f.t.Frame(0.15);
    EXPECT_FLOAT_EQ(left->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Left:click"}));
}
