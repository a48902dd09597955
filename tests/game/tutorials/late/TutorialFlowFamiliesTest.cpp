// A failing step in each family of tutorial flows (the building tutorials, the guided first
// tutorials, the late tutorials) ends in the same stop: one error line, no input lock, the clock
// ticking, the limits given back, nothing marked passed, the handler gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/scene/ObjectRef.h"
#include "game/tutorials/handlers/building_base/BuildingTutorialFlow.h"
#include "game/tutorials/handlers/guided/GuidedTutorial.h"
#include "game/tutorials/late/LateTutorial.h"
#include "tests/game/tutorials/late/LateTutorialWorld.h"
#include "tests/support/LogCapture.h"

namespace game::test {
namespace {

// Ends each expected error line, after the colon, so the lines show that the exception's own text
// gets through to the log.
constexpr const char* Failure = "the step broke";

class FailingBuilding final
    : public BuildingTutorialFlow<BuildingTutorialView, TutorialEvents::BaseTutorialCompleteEvent> {
public:
    using InjectMethod = eng::di::DepsWithContainer<ITutorialPassService, ITaskService, IEcsContext>;
    // The parameters follow the order of the types in InjectMethod, with the container added as
    // the last one.
    void Construct(std::shared_ptr<ITutorialPassService> pass, std::shared_ptr<ITaskService> tasks,
                   std::shared_ptr<IEcsContext> ecs, eng::di::Container& container) {
        ConstructFlow(container, std::move(pass), std::move(tasks), std::move(ecs));
    }

protected:
    [[nodiscard]] std::string TutorialKey() const override { return "building-flow"; }
    // Takes a lock, stops the clock and silences orders before it throws, so that the stop has
    // something of each kind to undo.
    eng::async::Task<> Flow() override {
        _lock = TouchLocker::Lock(this);
        Limits().StopClock();
        Limits().SilenceOrders(nullptr);
        // The step name set last is the one the error line quotes: "failed at 'limits'".
        SetStep("limits");
        throw std::runtime_error(Failure);
        // Never reached, but it makes the function a coroutine. Without it the throw would leave
        // Flow() at the call itself instead of ending up in the returned task.
        co_return;
    }

private:
    // Held by the handler and not by a local in Flow(), since a local would already be destroyed
    // when the exception unwinds the coroutine.
    std::shared_ptr<eng::rx::IDisposable> _lock;
};

class FailingGuided final : public GuidedTutorial<BaseUITutorial> {
public:
    using InjectMethod = eng::di::DepsWithContainer<ITaskService, IEcsContext, ITutorialContextAffector>;
    void Construct(std::shared_ptr<ITaskService> tasks, std::shared_ptr<IEcsContext> ecs,
                   std::shared_ptr<ITutorialContextAffector> affector, eng::di::Container& container) {
        ConstructFlow(container, std::move(tasks), std::move(ecs));
        _affector = std::move(affector);
    }

protected:
    // This family starts its flow itself: Flow() is a plain private method handed to Run(), where
    // the building handler overrides a virtual one.
    void Start() override { eng::async::Forget(Run(Flow())); }
    [[nodiscard]] std::string TutorialName() const override { return "guided-flow"; }

private:
    eng::async::Task<> Flow() {
        _lock = TouchLocker::Lock(this);
        // One call with two numbers and an empty third value, yet the table below expects three
        // reset entries from the stop.
        LimitMeta(_affector, 1, 0, std::nullopt);
        Limits().StopClock();
        SetStep("limits");
        throw std::runtime_error(Failure);
        co_return;
    }

    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<eng::rx::IDisposable> _lock;
};

class FailingLate final : public LateTutorial<BaseUITutorial> {
protected:
    [[nodiscard]] std::string TutorialName() const override { return "late-flow"; }
    // The late handler has no Construct of its own here and fetches its service from the container
    // by hand.
    void InjectFields(eng::di::Container& container) override {
        _affector = container.Resolve<ITutorialContextAffector>();
    }
    void RestoreLimits() override { _affector->ResetOrdersCount(); }
    // Calls no SetStep, which is why its error line has no "at '...'" part.
    eng::async::Task<> ShowTutorial() override {
        _lock = TouchLocker::Lock(this);
        HoldClock();
        _affector->SetQuestsCount(1);
        throw std::runtime_error(Failure);
        co_return;
    }

private:
    std::shared_ptr<ITutorialContextAffector> _affector;
    std::shared_ptr<eng::rx::IDisposable> _lock;
};

// Builds one handler on a root object, injects it and counts its finish reports in w.finished. The
// callback holds w by reference and its subscription sits in w.subs, so the subscription goes when
// the world does.
template <typename T> eng::Component& Make(LateTutorialWorld& w) {
    eng::SceneManager::BuildScope build(w.world.scene.scenes);
    auto& handler = w.world.scene.Root("Handler").AddComponent<T>();
    w.world.container.Inject(handler);
    handler.OnTutorialFinished().Subscribe([&w](ITutorialHandler*) { ++w.finished; }).AddTo(w.subs);
    return handler;
}

struct Family {
    const char* name;
    // Takes an instance of the Make template. The concrete handler type is gone after that, so the
    // test body works through eng::Component alone.
    std::function<eng::Component&(LateTutorialWorld&)> make;
    std::string line;                   // the error line
    std::vector<std::string> givenBack; // what the stop reset of the meta context
};

TEST(TutorialFlowFamiliesTest, AFailingStepIsTheSameWholeStopInEveryFamily) {
    const std::vector<Family> families = {
        {"building",
         Make<FailingBuilding>,
         "The tutorial 'building-flow' failed at 'limits': the step broke",
         {}},
        {"guided",
         Make<FailingGuided>,
         "The tutorial 'guided-flow' failed at 'limits': the step broke",
         {"reset orders", "reset daily", "reset quests"}},
        {"late", Make<FailingLate>, "The tutorial 'late-flow' failed: the step broke", {"reset quests"}},
    };
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        // A new world for each family keeps the journal, the stored passes and the finish count
        // from carrying over. The locker count is static, so a lock left by one family would still
        // show in the next.
        LateTutorialWorld w;
        w.Init();
        // Made after Init(), so that the count of exactly one error is about the handler and not
        // about setting up the world.
        eng::test::LogCapture log;
        // The reference compares equal to null once the object is destroyed. A raw pointer would
        // dangle and could not be tested.
        const eng::ObjectRef<eng::GameObject> object(&family.make(w).gameObject());
        // Gives the flow time to fail and the destroyed object time to leave the scene before the
        // checks.
        w.Frames(3);

        EXPECT_TRUE(log.Has(eng::LogLevel::Error, family.line));
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
        EXPECT_TRUE(LateTutorials::IsTickTime(w.Ecs())) << "the clock ticks again";
        // Keeps the journal entries that begin with "reset" and drops the rest, such as those for
        // setting a limit. The vectors are compared whole, so the order of the resets and a
        // doubled reset matter too.
        std::vector<std::string> givenBack;
        for (const std::string& line : w.journal)
            if (line.rfind("reset", 0) == 0) givenBack.push_back(line);
        EXPECT_EQ(givenBack, family.givenBack);
        EXPECT_TRUE(w.pass->stored.empty());
        EXPECT_EQ(w.pass->published.Count(), 0u);
        // A failed tutorial still reports its finish, and does so once.
        EXPECT_EQ(w.finished, 1);
        EXPECT_EQ(object, nullptr) << "the handler is gone";
    }
}

} // namespace
} // namespace game::test
