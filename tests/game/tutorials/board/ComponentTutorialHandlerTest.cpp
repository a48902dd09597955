/*
 * Checks that a component tutorial finishes exactly once, whether by ForceStop, by destruction of
 * its object, by a failing step or by a template that is not there. Make builds a Handler around
 * the flow a test supplies and collects its finished events; the flow then loads View during the
 * first frame. A stop hides the view, releases the gathered disposables, publishes the finish and
 * has the object destroyed by a later frame. Tests hold objects through ObjectRef, which compares
 * equal to null after the destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/di/Container.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/gui/input/TouchLocker.h"
#include "game/tutorials/board/ComponentTutorialHandler.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "tests/game/tutorials/board/BoardTutorialFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

class View final : public ComponentTutorialView {
public:
    int shows = 0;
    int hides = 0;
    bool failHide = false;
    void Show() override { ++shows; }
    eng::async::Task<> Hide() override {
        ++hides;
        // Thrown after the count has gone up, so a failed hide still shows as an attempt.
        if (failHide) throw std::runtime_error("hide failed");
        co_return;
    }
};

// A flow made of the steps a test hands it: each step may load the view, wait or throw.
class Handler final : public ComponentTutorialHandler<View> {
public:
    using ComponentTutorialHandlerBase::Disposables;
    // Set before the first frame. It may be left empty, in which case ShowTutorial has no steps to
    // run.
    std::function<eng::async::Task<>(Handler&)> flow;
    int stops = 0;
    eng::async::Task<> Load() { return LoadView(); }

protected:
    eng::async::Task<> ShowTutorial() override {
        if (flow) co_await flow(*this);
    }
    void OnStop() override { ++stops; }
};

constexpr const char* ViewAddress = "tests/ComponentTutorialView";

eng::async::Task<> LoadAndWaitLong(Handler& h) {
    co_await h.Load();
    // 100 s is far longer than any test here runs, so it is the handler's token that ends this
    // wait.
    auto wait = eng::async::Delay(100.0, eng::TimeKind::Scaled, h.Token());
    co_await wait;
    h.gameObject().SetActive(false); // never reached after a stop
}

// An input lock held for a step's scope, released when the step ends by an exception too.
struct StepLock {
    explicit StepLock(const void* owner) : handle(TouchLocker::Lock(owner)) {}
    ~StepLock() { handle->Dispose(); }
    std::shared_ptr<eng::rx::IDisposable> handle;
};

eng::async::Task<> LockedStepThatFails(Handler& h) {
    co_await h.Load();
    // Taken after the load and kept in the coroutine's frame, so the lock stays held across the
    // wait below and is released when the exception unwinds the step.
    StepLock lock(&h);
    // Two frames leave the test time to see the lock held before the step fails.
    auto wait = eng::async::Frames(2, h.Token());
    co_await wait;
    throw std::runtime_error("step failed");
}

class ComponentTutorialHandlerTest : public ::testing::Test {
protected:
    // Bound before each test, because Make hands this container to Construct.
    void SetUp() override {
        container.BindInstance(
            std::static_pointer_cast<IAnalyticsAdapter>(std::make_shared<test::NullAnalytics>()));
        auto data = std::make_shared<DataManager>(std::make_shared<eng::MemoryStorage>());
        container.BindInstance(std::static_pointer_cast<ITutorialPassService>(
            std::make_shared<TutorialPassService>(std::make_shared<TutorialProgress>(data))));
    }

    // Returns a handler that is fully set up but has not loaded its view, so a test can still stop
    // it or change its template before running the first frame. A null flow gives a tutorial
    // without steps.
    Handler& Make(std::function<eng::async::Task<>(Handler&)> flow) {
        // Stays open until the return, so the component is added, configured, constructed and
        // subscribed to within a single build.
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root("board-open-tutorial");
        auto& made = root.AddComponent<Handler>();
        made.uiPrefab = TemplateReference(ViewAddress);
        made.flow = std::move(flow);
        made.Construct(container);
        made.OnTutorialFinished()
            .Subscribe([this](ITutorialHandler* h) { finished.push_back(h); })
            .AddTo(subs);
        return made;
    }

    eng::test::SceneFixture f;
    eng::test::ScopedTemplate viewTemplate{ViewAddress,
                                           [](eng::GameObject& root) { root.AddComponent<View>(); }};
    eng::di::Container container;
    std::vector<ITutorialHandler*> finished;
    eng::rx::CompositeDisposable subs;
};

TEST_F(ComponentTutorialHandlerTest, StopRunsOnceHidesReleasesAndEndsTheFlowsWait) {
    eng::test::LogCapture log;
    Handler& handler = Make(LoadAndWaitLong);
    f.Frame();
    View* view = handler.UiHandler.Get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shows, 1);
    EXPECT_EQ(view->gameObject().Parent(), &handler.gameObject());
    int released = 0;
    // Stands for whatever a flow gathers while it runs; the count shows whether the stop releases
    // it, and how often.
    handler.Disposables().Add(eng::rx::Disposable::Create([&released] { ++released; }));
    const eng::ObjectRef<eng::GameObject> object(&handler.gameObject());
    const eng::ObjectRef<View> heldView(view);

    // The second call comes before any frame has run, while the object still exists. It must
    // change nothing: the finish, the hide, the release and OnStop are each counted once.
    handler.ForceStop();
    handler.ForceStop();
    EXPECT_EQ(finished, (std::vector<ITutorialHandler*>{&handler}));
    // The view can still be read through its pointer here, because the object goes away only in
    // the frames run further down.
    EXPECT_EQ(view->hides, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(handler.stops, 1);
    f.Frames(2);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(heldView, nullptr);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(log.Errors(), 0u) << "a stop's own cancellation is no failure";
}

TEST_F(ComponentTutorialHandlerTest, StopBeforeTheViewLoadedStillPublishesAndDestroys) {
    Handler& handler = Make(nullptr);
    const eng::ObjectRef<eng::GameObject> object(&handler.gameObject());
    // No frame has run, so there is no view to hide. The finish is published within the call, and
    // the object is gone one frame later.
    handler.ForceStop();
    EXPECT_EQ(finished.size(), 1u);
    f.Frame();
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ComponentTutorialHandlerTest, DestroyingTheObjectStopsOnce) {
    Handler& handler = Make(LoadAndWaitLong);
    f.Frame();
    // The object is destroyed from outside, without ForceStop; the finish must still be published,
    // and only once.
    eng::Destroy(&handler.gameObject());
    f.Frames(2);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ComponentTutorialHandlerTest, FailingStepIsOneErrorLineReleasesItsLockAndStops) {
    eng::test::LogCapture log;
    Handler& handler = Make(LockedStepThatFails);
    const eng::ObjectRef<eng::GameObject> object(&handler.gameObject());
    f.Frame();
    // After one frame the view is loaded and the step is in its two-frame wait, holding the lock.
    // Three more frames take it past the wait and into the exception.
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 1);
    f.Frames(3);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    // One line in all: the stop that follows the failure adds no error of its own.
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "step failed"));
    EXPECT_EQ(finished.size(), 1u);
    f.Frame();
    EXPECT_EQ(object, nullptr);
}

TEST_F(ComponentTutorialHandlerTest, StepsOfTheStopThatThrowStillPublishAndDestroy) {
    eng::test::LogCapture log;
    Handler& handler = Make(LoadAndWaitLong);
    f.Frame();
    // The view exists only after the first frame, so the failure cannot be arranged earlier.
    handler.UiHandler->failHide = true;
    handler.Disposables().Add(
        eng::rx::Disposable::Create([] { throw std::runtime_error("dispose failed"); }));
    const eng::ObjectRef<eng::GameObject> object(&handler.gameObject());
    // Both the disposable and the hide throw. Each failure is logged, neither keeps the other from
    // running, and the finish is published all the same.
    handler.ForceStop();
    handler.ForceStop();
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "dispose failed"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "hide failed"));
    f.Frame();
    EXPECT_EQ(object, nullptr);
}

TEST_F(ComponentTutorialHandlerTest, ViewTemplateWithoutTheViewFailsTheFlow) {
    eng::test::LogCapture log;
    Handler& handler = Make(LoadAndWaitLong);
    // Swapped after Make but before the first frame, which is when the flow reads the address to
    // load its view.
    handler.uiPrefab = TemplateReference("tests/Missing");
    f.Frame();
    // The logged failure names the address that could not be loaded, and the tutorial still
    // finishes once.
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "tests/Missing"));
    EXPECT_EQ(finished.size(), 1u);
}

} // namespace
} // namespace game
