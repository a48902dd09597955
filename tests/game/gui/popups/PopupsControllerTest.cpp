/*
 * Covers the route of a popup through the controller: a request takes an instance from the pool,
 * showing puts it on the stack, hiding takes it off and parks it in the pool again. PopupsFixture
 * records the bus messages, and the tests compare them with the stack, the canvas settings and the
 * instance's parent. Get hands a popup out without showing it, so a test has to call Show before
 * the popup counts as being on screen. Requests that ignore the queue are served at once, the
 * others wait for an empty stack.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/di/Container.h"
#include "game/gui/popups/ContainerInjectionProvider.h"
#include "game/gui/popups/PopupsController.h"
#include "tests/game/gui/popups/PopupsFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::Event;
using game::test::PopupsFixture;
using game::test::TestPopup;

namespace {

// The index relies on the fixture's template, which has one nested canvas and one particle
// renderer. With at(), a popup lacking them throws instead of reading past the end.
eng::Canvas& Nested(BasePopup& popup) { return *popup.innerCanvasList.at(0); }
eng::ParticleSystemRenderer& Fx(BasePopup& popup) { return *popup.particleSystems.at(0); }
void Show(IPopup& popup) { eng::async::Forget(popup.Show(true)); }
void Hide(IPopup& popup) { eng::async::Forget(popup.Hide(true)); }
// Both conditions are needed: a popup counts as parked when it sits directly under the pool's
// object and its root canvas is switched off.
bool Parked(const PopupsFixture& f, BasePopup& popup) {
    return popup.gameObject().Parent() == &f.pool->gameObject() && !popup.RootCanvas()->Enabled();
}

// A popup whose show or hide step fails once it is armed.
class FailingPopup final : public BasePopup {
public:
    // The flags start off so that the instance can be created and handed out normally; a test arms
    // one of them afterwards.
    bool failShow = false;
    bool failHide = false;

protected:
    void OnShowing(bool) override {
        if (failShow) throw std::runtime_error("broken show");
    }
    void OnHidden(bool) override {
        if (failHide) throw std::runtime_error("broken hide");
    }
};

} // namespace

TEST(PopupsControllerTest, AFailedStepIsLoggedAndThePopupLeavesTheStack) {
    struct Case {
        bool failShow;
        std::vector<std::string> keys;
        const char* line;
    };
    // A failed show goes straight to hiding, so "popup.showed" is missing from its keys. A failed
    // hide comes after a complete show, and "popup.hidden" is sent all the same.
    for (const Case& c :
         {Case{true, {"popup.showing", "popup.hiding", "popup.hidden"}, "it hides"},
          Case{
              false, {"popup.showing", "popup.showed", "popup.hiding", "popup.hidden"}, "taken as hidden"}}) {
        PopupsFixture f;
        f.AddType<FailingPopup>(PopupType::Settings);
        FailingPopup* popup = f.Get<FailingPopup>(PopupType::Settings);
        ASSERT_TRUE(popup);
        // Drops whatever was recorded up to the hand-out, so the keys compared below belong to
        // this show and hide.
        f.events.clear();
        popup->failShow = c.failShow;
        popup->failHide = !c.failShow;
        eng::test::LogCapture log;
        bool showed = false;
        auto subscription = popup->OnPopupShowed().Subscribe([&](IPopup*) { showed = true; });
        auto show = popup->Show(false);
        // The exception must not reach the caller: the task ends as a normal completion, and the
        // failure is visible in the log instead.
        EXPECT_TRUE(show.IsCompleted() && !show.IsFaulted());
        // After a failed show the popup has already hidden itself, so Hide is called just for the
        // other case.
        if (!c.failShow) {
            auto hide = popup->Hide(false);
            EXPECT_TRUE(hide.IsCompleted() && !hide.IsFaulted());
        }
        EXPECT_EQ(showed, !c.failShow);
        std::vector<std::string> keys;
        for (const Event& e : f.events)
            keys.push_back(e.key);
        EXPECT_EQ(keys, c.keys);
        // Whichever step failed, the popup must end off the stack and in the pool; otherwise it
        // would block the requests that wait for an empty stack.
        EXPECT_FALSE(f.controller->IsAnyPopupActive());
        EXPECT_TRUE(Parked(f, *popup));
        EXPECT_TRUE(log.Has(eng::LogLevel::Exception, c.line));
    }
}

TEST(PopupsControllerTest, ShownPopupsAreStackedInStepsOfAHundredWithTheirNestedContent) {
    PopupsFixture f;
    f.AddType(PopupType::Settings, 3);
    TestPopup* a = f.Get(PopupType::Settings);
    TestPopup* b = f.Get(PopupType::Settings);
    TestPopup* c = f.Get(PopupType::Settings);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    Show(*a);
    Show(*b);
    Show(*c);
    EXPECT_EQ(a->Order(), 0);
    EXPECT_EQ(b->Order(), 100);
    EXPECT_EQ(c->Order(), 200);
    // Nested content keeps its authored distance from the root: 200 + 7 for the canvas and 200 + 3
    // for the particles.
    EXPECT_EQ(Nested(*c).SortingOrder(), 207);
    EXPECT_EQ(Fx(*c).SortingOrder(), 203);
    EXPECT_TRUE(Nested(*c).OverrideSorting());
    EXPECT_EQ(Nested(*c).SortingLayerName(), "Popups");

    // Hiding the lowest popup closes the gap, so the others move down by 100. The nested orders
    // are worked out from the authored 7 and 3 again, giving 107 and 103, and do not build on the
    // earlier 207 and 203.
    Hide(*a);
    EXPECT_EQ(f.controller->ShowedItems(), (std::vector<IPopup*>{b, c}));
    EXPECT_EQ(b->Order(), 0);
    EXPECT_EQ(c->Order(), 100);
    EXPECT_EQ(Nested(*c).SortingOrder(), 107);
    EXPECT_EQ(Fx(*c).SortingOrder(), 103);
}

TEST(PopupsControllerTest, EventsFindThePopupStackedOnTheUiCameraAndItGoesBackToThePoolAfterHiding) {
    PopupsFixture f;
    f.AddType(PopupType::BuildPopup);
    TestPopup* popup = f.Get(PopupType::BuildPopup);
    ASSERT_NE(popup, nullptr);
    // Handed out, not shown.
    eng::Canvas& canvas = *popup->RootCanvas();
    // Between hand-out and showing, the canvas is enabled but drawn by the empty camera at
    // distance 20. Showing moves it to the UI camera at distance 10.
    EXPECT_EQ(canvas.WorldCamera(), f.empty);
    EXPECT_FLOAT_EQ(canvas.PlaneDistance(), 20);
    EXPECT_EQ(canvas.SortingLayerName(), "Popups");
    EXPECT_EQ(canvas.GetRenderMode(), eng::RenderMode::ScreenSpaceCamera);
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_EQ(popup->gameObject().Parent(), f.shown);
    EXPECT_TRUE(f.events.empty()) << "the hand-out's own hide is not followed";

    bool checkedShowing = false;
    // The checks run inside the handler because the order matters: the popup must be on the stack
    // and on the UI camera by the time listeners hear "popup.showing".
    auto watch = f.buses->Get("popups").OnTriggeredKey<PopupData>("popup.showing").Subscribe([&](auto) {
        checkedShowing = true;
        EXPECT_EQ(f.controller->ShowedItems(), (std::vector<IPopup*>{popup}));
        EXPECT_EQ(canvas.WorldCamera(), f.ui);
        EXPECT_FLOAT_EQ(canvas.PlaneDistance(), 10);
    });
    Show(*popup);
    EXPECT_TRUE(checkedShowing);
    EXPECT_EQ(f.events, (std::vector<Event>{{"popup.showing", popup}, {"popup.showed", popup}}));

    f.events.clear();
    bool checkedHidden = false;
    // At this message the popup has left the stack but is not deinitialised yet, so a listener can
    // still use its contents. The count becomes 1 before Hide returns.
    auto hidden = f.buses->Get("popups").OnTriggeredKey<PopupData>("popup.hidden").Subscribe([&](auto) {
        checkedHidden = true;
        EXPECT_TRUE(f.controller->ShowedItems().empty());
        EXPECT_EQ(popup->deinitialized, 0) << "deinitialised right after the message";
    });
    Hide(*popup);
    EXPECT_TRUE(checkedHidden);
    EXPECT_EQ(f.events, (std::vector<Event>{{"popup.hiding", popup}, {"popup.hidden", popup}}));
    EXPECT_EQ(popup->deinitialized, 1);
    EXPECT_EQ(canvas.WorldCamera(), f.empty);
    EXPECT_TRUE(Parked(f, *popup));

    // No longer followed: showing it by hand sends nothing.
    f.events.clear();
    Show(*popup);
    EXPECT_TRUE(f.events.empty());
}

TEST(PopupsControllerTest, AFreeInstanceIsServedInsideGetAndReusedAfterItsHide) {
    PopupsFixture f;
    f.AddType(PopupType::NoEnergyPopup);
    TestPopup* first = f.Get(PopupType::NoEnergyPopup);
    ASSERT_NE(first, nullptr);
    Show(*first);
    Hide(*first);
    ASSERT_TRUE(Parked(f, *first));

    // The queue is not skipped here, yet the request completes within the call, because the stack
    // is empty and a free instance is waiting. The distance of 20 shows that the reused popup was
    // set up for hand-out again.
    auto again = f.controller->Get<TestPopup>(PopupType::NoEnergyPopup, nullptr, false);
    ASSERT_TRUE(again.IsCompleted()) << "served before any frame";
    EXPECT_EQ(again.Result(), first);
    EXPECT_FLOAT_EQ(first->RootCanvas()->PlaneDistance(), 20);
}

TEST(PopupsControllerTest, TheQueueWaitsForAnEmptyStackUnlessARequestSkipsIt) {
    PopupsFixture f;
    f.AddType(PopupType::Settings, 4);
    f.AddType(PopupType::OfflineReward, 4);
    TestPopup* onScreen = f.Get(PopupType::Settings);
    Show(*onScreen);

    // This popup is handed out but not shown, so it never joins the stack; hiding onScreen alone
    // is enough to empty it.
    auto skipping = f.controller->Get<TestPopup>(PopupType::Settings, nullptr, true);
    EXPECT_TRUE(skipping.IsCompleted());
    auto first = f.controller->Get<TestPopup>(PopupType::OfflineReward, nullptr, false);
    auto second = f.controller->Get<TestPopup>(PopupType::OfflineReward, nullptr, false);
    f.s.Frames(3);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(f.controller->QueuedCount(), 2u);

    Hide(*onScreen);
    f.s.Frames(2);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_NE(first.Result(), nullptr);
    EXPECT_FALSE(second.IsCompleted()) << "one request is served per hide";

    // The second request does not move on when the first is merely served. The first popup has to
    // be shown and hidden again before the queue advances.
    Show(*first.Result());
    Hide(*first.Result());
    f.s.Frames(2);
    EXPECT_TRUE(second.IsCompleted());
}

TEST(PopupsControllerTest, ARequestThatCannotBeServedEndsWithNullAfterItsErrorLine) {
    eng::test::LogCapture log;
    PopupsFixture f;
    f.AddType<game::test::OtherPopup>(PopupType::Expedition);

    // No template is registered under this type, so the request ends with null and one error. The
    // class mismatch below adds the second.
    EXPECT_EQ(f.Get(PopupType::Pause), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "{Popups} Can't get popup prefab by type: Pause"));

    // Not the class asked for: null, and the instance waits in the pool for the right caller.
    auto wrong = f.controller->Get<TestPopup>(PopupType::Expedition, nullptr, true);
    ASSERT_TRUE(wrong.IsCompleted());
    EXPECT_EQ(wrong.Result(), nullptr);
    EXPECT_EQ(log.Errors(), 2u);
    // The template makes an OtherPopup, so asking for that class succeeds, and without a frame in
    // between. The failed requests leave nothing behind in the queue.
    auto right = f.controller->Get<game::test::OtherPopup>(PopupType::Expedition, nullptr, true);
    ASSERT_TRUE(right.IsCompleted());
    EXPECT_NE(right.Result(), nullptr);
    EXPECT_EQ(f.controller->QueuedCount(), 0u);
}

TEST(PopupsControllerTest, AnInstanceArrivingForACancelledRequestGoesBackToThePool) {
    PopupsFixture f;
    eng::test::ScopedTemplate layout("test/LoadedPopup", [](eng::GameObject& object) {
        object.AddComponent<eng::RectTransform>();
        object.AddComponent<eng::Canvas>();
        object.AddComponent<TestPopup>();
    });
    f.pool->AddAddressable(PopupType::DailyTask, "test/LoadedPopup", 0, 2, 1);
    eng::async::CancellationTokenSource cancel;
    auto request = f.controller->Get<TestPopup>(PopupType::DailyTask, nullptr, true, cancel.Token());
    EXPECT_FALSE(request.IsCompleted()) << "the template loads on a later frame";
    // The cancel falls between the request and the arrival of the template. The instance is still
    // created, and the checks below make sure it ends in the pool and not under the shown popups,
    // where nobody would own it.
    cancel.Cancel();
    f.s.Frames(4);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_EQ(request.Result(), nullptr);
    EXPECT_TRUE(f.shown->Children().empty());
    EXPECT_EQ(f.pool->gameObject().GetComponentsInChildren<TestPopup>(true).size(), 1u);
}

TEST(PopupsControllerTest, TryCloseLastHidesTheNewestShownPopup) {
    PopupsFixture f;
    f.AddType(PopupType::Settings);
    // With nothing shown there is nothing to close, and the result says so.
    EXPECT_FALSE(f.controller->TryCloseLast());
    TestPopup* a = f.Get(PopupType::Settings);
    TestPopup* b = f.Get(PopupType::Settings);
    Show(*a);
    Show(*b);
    EXPECT_TRUE(f.controller->TryCloseLast());
    EXPECT_EQ(f.controller->ShowedItems(), (std::vector<IPopup*>{a}));
}

namespace {

// A part of a popup that counts its injections.
class CountedPart final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<>;
    // Deps<> names no dependencies, so the container can call this with nothing registered, and
    // the count equals the number of injections.
    void Construct() { ++injected; }
    int injected = 0;
};

} // namespace

TEST(PopupsControllerTest, AnInjectionProviderLimitsTheInjectionToItsElementsAtEveryHandOut) {
    for (const bool withProvider : {true, false}) {
        SCOPED_TRACE(withProvider ? "provider" : "no provider");
        PopupsFixture f;
        f.pool->AddLink(
            PopupType::Settings,
            PrefabTemplate{"Popup",
                           [withProvider](eng::GameObject& object) {
                               object.AddComponent<eng::RectTransform>();
                               object.AddComponent<eng::Canvas>();
                               object.AddComponent<TestPopup>();
                               auto& listed = object.CreateChild("Listed").AddComponent<CountedPart>();
                               object.CreateChild("Unlisted").AddComponent<CountedPart>();
                               if (withProvider)
                                   object.AddComponent<ContainerInjectionProvider>().elements = {&listed};
                           }},
            0, 2, 1);
        eng::di::Container container;
        auto parts = [](TestPopup& popup) {
            std::vector<int> counts;
            for (size_t child : {0u, 1u}) // Listed, Unlisted
                counts.push_back(popup.gameObject().Child(child).GetComponent<CountedPart>()->injected);
            return counts;
        };
        // The second round reuses the instance parked by the first, so the counts add up: the
        // listed part goes from 1 to 2. The unlisted one stays at 0 with a provider and follows
        // the listed one without it.
        for (int handOut = 1; handOut <= 2; ++handOut) {
            auto task = f.controller->Get<TestPopup>(PopupType::Settings, &container, true, {});
            for (int i = 0; i < 5 && !task.IsCompleted(); ++i)
                f.s.Frame();
            ASSERT_TRUE(task.IsCompleted() && task.Result());
            TestPopup& popup = *task.Result();
            EXPECT_EQ(parts(popup), (std::vector<int>{handOut, withProvider ? 0 : handOut}));
            // Showing and hiding sends the popup back to the pool; without this the second request
            // would get a fresh instance whose counts start again.
            Show(popup);
            Hide(popup);
        }
    }
}
