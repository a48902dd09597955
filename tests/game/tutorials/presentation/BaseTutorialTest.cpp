/*
 * Drives a tutorial handler from the making of its view to its stop, by ForceStop or by the
 * destruction of its object. The fixture binds recording fakes, builds the handler and collects
 * its finish reports. Tests call Flow() directly and keep its task, so they can look at a flow
 * that is waiting, ended or faulted. Frames are then advanced by hand, which lets destroyed
 * objects go and pending panel searches look again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/ui/PopupsListener.h"
#include "game/tutorials/presentation/BaseTutorial.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

class StepEvent final : public EventBase {
public:
    // Stores the step under the key "step", the one that the Analytics fake reads back.
    explicit StepEvent(std::string step) : EventBase("tutorial") {
        Params = std::make_shared<eng::sdk::ValueMap>(eng::sdk::ValueMap{{"step", std::move(step)}});
    }
};

class Analytics final : public IAnalyticsAdapter {
public:
    // Dereferences both the parameters and the found value, so it takes only events that carry a
    // "step".
    void SendEvent(const EventBase& e) override {
        steps.push_back(eng::sdk::TextForm(*e.Params->Find("step")));
    }
    // Drops the network and records into the same list, so a test sees one sequence whichever
    // overload was called.
    void SendEvent(AnalyticsNetwork, const EventBase& e) override { SendEvent(e); }
    std::vector<std::string> steps;
};

class PanelView final : public IPanelView {
public:
    explicit PanelView(std::string id) : key(std::move(id)) {}
    std::string key;
};

class Panel final : public IPanelController {
public:
    // Does not own the view. A null view stands for a panel that is registered but not loaded yet.
    explicit Panel(IPanelView* view) : _view(view) {}
    [[nodiscard]] IPanelView* View() const override { return _view; }
    eng::async::Task<> Show(bool) override { co_return; }
    eng::async::Task<> Hide(bool) override { co_return; }
    IPanelView* _view;
};

class Planes final : public IPlanesController {
public:
    void Register(std::shared_ptr<IPanelController> instance, const std::string&) override {
        panels.push_back(std::move(instance));
    }
    eng::async::Task<> Show(const std::string&, bool) override { co_return; }
    eng::async::Task<> Close(bool) override { co_return; }
    // Returns a copy of the list as it is now, in order of registration. A search has to ask again
    // to see a panel registered later.
    [[nodiscard]] std::vector<std::shared_ptr<IPanelController>> ActualControllers() const override {
        return panels;
    }
    std::vector<std::shared_ptr<IPanelController>> panels;
};

// A view whose hint starts visible in its template.
class HintView final : public BaseUITutorial {
public:
    eng::CanvasGroup* hint = nullptr;
    int hides = 0;
    // Counts the call before the base does its work, so the number tells how often the stop asked
    // for a hide.
    eng::async::Task<> Hide() override {
        ++hides;
        co_await BaseUITutorial::Hide();
    }

protected:
    void DeclareFields(TutorialViewFields& fields) const override {
        // The base declares its fields first; the hint is then added so that Show() finds it and
        // hides it.
        BaseUITutorial::DeclareFields(fields);
        fields.Add(&HintView::hint, FieldAccess::Public);
    }
};

// A handler whose flow prepares its view, keeps a handle and then waits on its token.
class WaitingHandler final : public BaseTutorial<HintView, StepEvent> {
public:
    // Shared so that a test can copy the pointer and read the count after the handler is
    // destroyed.
    std::shared_ptr<int> released = std::make_shared<int>(0);
    bool cancelled = false;
    bool flowEnded = false;
    using BaseTutorial::FindBuildingContext;
    using BaseTutorial::SendEvent;
    using BaseTutorial::SendSingleEvent;
    using BaseTutorial::UiHandler;

    eng::async::Task<> Flow() {
        co_await PrepareView();
        // The callback captures this copy and not the handler, so it touches no member when it
        // runs during the stop.
        const auto counter = released;
        Disposables().Add(eng::rx::Disposable::Create([counter] { ++*counter; }));
        // The condition never comes true, so the token's cancellation is what ends the wait.
        auto wait = eng::async::WaitUntil([] { return false; }, CancellationTokenSource().Token());
        try {
            co_await wait;
        } catch (const eng::async::OperationCanceled&) {
            // The cancellation is caught here, so the flow goes on to its last line and ends
            // normally.
            cancelled = true;
        }
        flowEnded = true;
    }
};

constexpr const char* ViewAddress = "tests/HintView";

class BaseTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(std::static_pointer_cast<IAnalyticsAdapter>(analytics));
        container.BindInstance(std::static_pointer_cast<IPlanesController>(planes));
        // The same buses object goes to the container and to the popups listener, so both work on
        // one set of events.
        auto buses = std::make_shared<EventBusesProvider>();
        container.BindInstance(std::static_pointer_cast<IEventBusesProvider>(buses));
        container.BindInstance(
            std::static_pointer_cast<IShowedPopupsProvider>(std::make_shared<PopupsListener>(buses)));
        // Comes last because Make() injects the handler from the bindings above.
        handler = &Make();
    }

    WaitingHandler& Make() {
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root("Handler");
        auto& made = root.AddComponent<WaitingHandler>();
        // Only the address is set here. The view is made when the flow prepares it, so a test can
        // still swap the reference after SetUp.
        made.uiPrefab = TemplateReference(ViewAddress);
        container.Inject(made);
        made.OnTutorialFinished()
            .Subscribe([this](ITutorialHandler* h) { finished.push_back(h); })
            .AddTo(subs);
        return made;
    }

    eng::test::SceneFixture f;
    eng::test::ScopedTemplate viewTemplate{ViewAddress, [](eng::GameObject& root) {
                                               auto& v = root.AddComponent<HintView>();
                                               auto& group =
                                                   root.CreateChild("Hint").AddComponent<eng::CanvasGroup>();
                                               // Starts visible, so a hidden hint later proves that
                                               // Show() ran over it.
                                               group.SetAlpha(1);
                                               v.hint = &group;
                                           }};
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Planes> planes = std::make_shared<Planes>();
    eng::di::Container container;
    WaitingHandler* handler = nullptr;
    std::vector<ITutorialHandler*> finished;
    // Declared last and so destroyed first: the callbacks capture the fixture and must be gone
    // before the finished list and the scene are.
    eng::rx::CompositeDisposable subs;
};

TEST_F(BaseTutorialTest, PreparedViewIsAChildShownHiddenAndReleasedAtTheStop) {
    // The flow runs up to its wait without a frame passing, so the view is already there on the
    // next line.
    auto flow = handler->Flow();
    HintView* v = handler->UiHandler.Get();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->gameObject().Parent(), &handler->gameObject());
    EXPECT_FALSE(v->hint->gameObject().ActiveSelf()) << "Show() hid the template's hint";

    const eng::ObjectRef<eng::GameObject> object(&handler->gameObject());
    handler->ForceStop();
    // The second stop must change nothing: one finish report, one release and one hide are
    // expected below.
    handler->ForceStop();
    EXPECT_EQ(finished, (std::vector<ITutorialHandler*>{handler}));
    EXPECT_EQ(*handler->released, 1);
    EXPECT_TRUE(handler->cancelled);
    // The view can still be read here because its object goes only with the next frame.
    EXPECT_EQ(v->hides, 1);
    f.Frame();
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(BaseTutorialTest, DestroyingTheObjectMidFlowRunsTheWholeStop) {
    auto flow = handler->Flow();
    // Copied before the destruction, since the handler can't be used after the frame.
    const auto released = handler->released;
    eng::Destroy(&handler->gameObject());
    f.Frame();
    EXPECT_EQ(*released, 1);
    EXPECT_EQ(finished.size(), 1u);
    // Shows that the waiting coroutine was let go and ran to its end, not left hanging.
    EXPECT_TRUE(flow.IsCompleted());
}

TEST_F(BaseTutorialTest, StopWithoutAViewDestroysTheObject) {
    const eng::ObjectRef<eng::GameObject> object(&handler->gameObject());
    // Flow() was never called here, so the stop meets an empty view handle.
    handler->ForceStop();
    EXPECT_EQ(finished.size(), 1u);
    f.Frame();
    EXPECT_EQ(object, nullptr);
}

TEST_F(BaseTutorialTest, ViewThatCannotBeMadeFailsTheFlow) {
    handler->uiPrefab = TemplateReference("tests/Missing");
    eng::test::LogCapture log;
    auto flow = handler->Flow();
    // Flow() is called directly, so the failure stays in its task, where the test can see it.
    EXPECT_TRUE(flow.IsFaulted());
    EXPECT_EQ(handler->UiHandler.Get(), nullptr);
}

TEST_F(BaseTutorialTest, FindBuildingContextMatchesOnlyLoadedViewsThatPassTheCheck) {
    PanelView sawmill("sawmill");
    PanelView kitchen("kitchen");
    // Has no view, so even the check that accepts everything must not be offered this panel.
    planes->Register(std::make_shared<Panel>(nullptr), "unloaded");
    planes->Register(std::make_shared<Panel>(&kitchen), "kitchen");
    std::vector<std::string> found;
    const auto record = [&found](PanelView& view) { found.push_back(view.key); };
    const auto isSawmill = [](PanelView& view) { return view.key == "sawmill"; };

    auto now = handler->FindBuildingContext<PanelView>([](PanelView&) { return true; }, record);
    // The kitchen is found during the call itself, with no frame in between.
    EXPECT_EQ(found, (std::vector<std::string>{"kitchen"}));

    auto later = handler->FindBuildingContext<PanelView>(isSawmill, record);
    // The same search as the one before, but disposed before the sawmill appears. One "sawmill"
    // entry in the result means that only the live search reported; two would mean that the
    // dropped one went on.
    auto dropped = handler->FindBuildingContext<PanelView>(isSawmill, record);
    f.Frames(3);
    dropped->Dispose();
    planes->Register(std::make_shared<Panel>(&sawmill), "sawmill");
    f.Frames(3);
    EXPECT_EQ(found, (std::vector<std::string>{"kitchen", "sawmill"}));
}

TEST_F(BaseTutorialTest, SearchEndsWithItsHandler) {
    PanelView sawmill("sawmill");
    int calls = 0;
    // The check accepts any view, so only the end of the search can keep the count at zero.
    auto search = handler->FindBuildingContext<PanelView>([](PanelView&) { return true; },
                                                          [&calls](PanelView&) { ++calls; });
    eng::Destroy(&handler->gameObject());
    f.Frame();
    planes->Register(std::make_shared<Panel>(&sawmill), "sawmill");
    f.Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(BaseTutorialTest, EverySendReachesTheAnalyticsWithAWarningLine) {
    eng::test::LogCapture log;
    handler->SendSingleEvent(StepEvent("fire_on"), "fire");
    // The same event under the same key goes out again: three sends give three recorded steps,
    // "fire_on" twice.
    handler->SendSingleEvent(StepEvent("fire_on"), "fire");
    handler->SendEvent(StepEvent("quest1_claim"));
    EXPECT_EQ(analytics->steps, (std::vector<std::string>{"fire_on", "fire_on", "quest1_claim"}));
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "[SendEvent]: fire_on"));
}

} // namespace
} // namespace game
