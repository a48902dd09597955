/*
 * Checks how RAddressables delivers an instance that arrives some frames after it was asked for.
 * InstantiateAsync returns a wrapper at once; callers wait on it in one of three ways, and the
 * tests advance frames to let the load finish. The fixture's template records each instance it
 * builds, so a test can compare how many were built with how many are still alive. The cases
 * differ in what ends the wait: arrival, disposal, cancellation, a failed load or a destroyed
 * parent.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/assets/RAddressables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;
using eng::async::Task;

namespace {

constexpr const char* IconAddress = "ui/RewardIcon";

// Takes the pointer by value, so the coroutine keeps the wrapper alive while it is suspended; a
// reference could dangle by then.
Task<eng::GameObject*> AwaitDirectly(std::shared_ptr<GameObjectWrapper> wrapper) {
    eng::GameObject* instance = co_await *wrapper;
    co_return instance;
}

// The three ways a caller waits for the instance.
struct Waiters {
    Task<eng::GameObject*> direct;
    Task<eng::GameObject*> withException;
    Task<eng::GameObject*> plain;

    // All three waits begin here, so the moment a Waiters object is made decides whether it tests
    // waiting before or after an event.
    explicit Waiters(const std::shared_ptr<AddressableGameObjectWrapper>& wrapper)
        : direct(AwaitDirectly(wrapper)), withException(wrapper->ToTaskWithException()),
          plain(wrapper->ToTask()) {}

    // True only while none of the three has ended; a single finished wait makes it false.
    [[nodiscard]] bool Pending() const {
        return !direct.IsCompleted() && !withException.IsCompleted() && !plain.IsCompleted();
    }
    // Every waiter has ended without an instance, each in its own form.
    void ExpectEndedWithoutInstance() const {
        // The first two forms end as cancelled, which a caller sees as an exception when it awaits
        // them. The plain form completes normally with null, so its callers have to check the
        // result.
        EXPECT_TRUE(direct.IsCanceled());
        EXPECT_TRUE(withException.IsCanceled());
        ASSERT_TRUE(plain.IsCompletedSuccessfully());
        EXPECT_EQ(plain.Result(), nullptr);
    }
};

// Templates by address with instances that arrive one frame after they are asked for.
class RAddressablesTest : public ::testing::Test {
protected:
    RAddressablesTest() : icon(IconAddress, [this](eng::GameObject& root) { built.emplace_back(&root); }) {}

    // A reference compares equal to null once its object is destroyed, so this counts survivors,
    // while built.size() counts everything ever built.
    [[nodiscard]] size_t LiveInstances() const {
        size_t count = 0;
        for (const auto& instance : built)
            if (instance != nullptr) ++count;
        return count;
    }

    eng::test::LogCapture log;
    eng::test::SceneFixture f;
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    RAddressables addressables{assets};
    std::vector<eng::ObjectRef<eng::GameObject>> built;
    // Declared after built and therefore destroyed before it, since the template's callback writes
    // to that list.
    eng::test::ScopedTemplate icon;
};

} // namespace

TEST_F(RAddressablesTest, EveryWaiterGetsTheSameInstanceInTheOrderTheyCame) {
    eng::GameObject& slot = f.Root("Slot");
    auto wrapper = addressables.InstantiateAsync(IconAddress, &slot, eng::async::CancellationToken{});
    std::vector<int> order;
    auto first = wrapper->ToTask();
    // Registered in the order the tasks were asked for; the final order {1, 2} shows that arrival
    // completes them in the same order.
    first.OnCompleted([&] { order.push_back(1); });
    auto second = wrapper->ToTaskWithException();
    second.OnCompleted([&] { order.push_back(2); });
    const Waiters waiters(wrapper);
    EXPECT_TRUE(waiters.Pending()) << "nothing arrives before the load's frame";
    EXPECT_TRUE(built.empty());

    f.Frame();

    ASSERT_EQ(built.size(), 1u);
    eng::GameObject* instance = built[0].Get();
    EXPECT_EQ(instance->Parent(), &slot);
    EXPECT_EQ(wrapper->InternalGameObject(), instance);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    for (const Task<eng::GameObject*>* task : std::initializer_list<const Task<eng::GameObject*>*>{
             &first, &second, &waiters.direct, &waiters.withException, &waiters.plain})
        EXPECT_EQ(task->Result(), instance);

    // Waiting on an arrived instance does not suspend, so no further frame is needed before the
    // result is read.
    auto late = AwaitDirectly(wrapper);
    ASSERT_TRUE(late.IsCompletedSuccessfully()) << "an arrived instance is handed out at once";
    EXPECT_EQ(late.Result(), instance);
}

TEST_F(RAddressablesTest, AWrapperDisposedBeforeArrivalEndsItsWaitersAndReleasesTheInstance) {
    auto wrapper = addressables.InstantiateAsync(TemplateReference(IconAddress), nullptr);
    const Waiters waiters(wrapper);

    wrapper->Dispose();
    waiters.ExpectEndedWithoutInstance();
    // The load runs on after the disposal, so this frame still builds the instance. The next frame
    // gives its destruction time to take effect.
    f.Frame();
    ASSERT_EQ(built.size(), 1u) << "disposing does not stop the load";
    f.Frame();

    EXPECT_EQ(LiveInstances(), 0u) << "the late instance is given back";
    EXPECT_EQ(wrapper->InternalGameObject(), nullptr);
}

TEST_F(RAddressablesTest, DisposingAReadyWrapperReleasesItsInstanceAndLaterAwaitsEndAtOnce) {
    auto wrapper = addressables.InstantiateAsync(IconAddress, nullptr, eng::async::CancellationToken{});
    f.Frame();
    ASSERT_NE(wrapper->InternalGameObject(), nullptr);

    wrapper->Dispose();
    // A repeated Dispose must change nothing.
    wrapper->Dispose();
    // These waits begin on a wrapper that is already disposed and must end without a frame in
    // between.
    const Waiters later(wrapper);
    later.ExpectEndedWithoutInstance();
    f.Frame();

    EXPECT_EQ(LiveInstances(), 0u);
}

TEST_F(RAddressablesTest, ACancellationBeforeArrivalEndsTheWaitersAndReleasesTheInstance) {
    struct Case {
        const char* name;
        bool cancelFirst; // requested before InstantiateAsync
    };
    for (const Case c : {Case{"cancelled while loading", false}, Case{"cancelled before the call", true}}) {
        SCOPED_TRACE(c.name);
        eng::async::CancellationTokenSource cts;
        if (c.cancelFirst) cts.Cancel();
        auto wrapper = addressables.InstantiateAsync(IconAddress, nullptr, cts);
        const Waiters waiters(wrapper);
        // Ends the waits in the first case. In the second the source is cancelled already, so this
        // only repeats the request.
        cts.Cancel();

        waiters.ExpectEndedWithoutInstance();
        // A wait that begins after the cancellation has to end at once as well.
        Waiters(wrapper).ExpectEndedWithoutInstance();
        f.Frames(2);

        // Does not ask whether an instance was built in between, only that none is left.
        EXPECT_EQ(LiveInstances(), 0u);
        // Cancelling ends the waits but does not dispose the wrapper, so IsDisposed does not tell
        // that no instance will come.
        EXPECT_FALSE(wrapper->IsDisposed());
        EXPECT_EQ(wrapper->InternalGameObject(), nullptr);
    }
}

TEST_F(RAddressablesTest, DisposingTheGroupBeforeArrivalReleasesTheInstanceAndLeavesTheWrapperUndisposed) {
    eng::rx::CompositeDisposable group;
    auto wrapper = addressables.InstantiateAsync(TemplateReference(IconAddress), nullptr, group);
    const Waiters waiters(wrapper);

    // Acts on the load like a cancellation, not like the wrapper's own Dispose: the waits end, the
    // instance is still built and then released, and the wrapper stays undisposed.
    group.Dispose();
    waiters.ExpectEndedWithoutInstance();
    f.Frames(2);

    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(LiveInstances(), 0u);
    EXPECT_FALSE(wrapper->IsDisposed());
}

TEST_F(RAddressablesTest, ACancellationAfterArrivalChangesNothing) {
    eng::async::CancellationTokenSource cts;
    auto wrapper = addressables.InstantiateAsync(IconAddress, nullptr, cts.Token());
    f.Frame();
    cts.Cancel();
    f.Frame();

    // The cancellation only reaches a load under way. Once the instance has arrived, ending it is
    // up to the wrapper's Dispose.
    EXPECT_EQ(LiveInstances(), 1u);
    EXPECT_EQ(AwaitDirectly(wrapper).Result(), built[0].Get());
}

TEST_F(RAddressablesTest, ALoadThatBringsNoInstanceEndsItsWaiters) {
    eng::test::ScopedTemplate broken("ui/Broken",
                                     [](eng::GameObject&) { throw std::runtime_error("bad view"); });
    eng::GameObject& slot = f.Root("Slot");
    struct Case {
        const char* address;
        bool destroyParent;
    };
    // An address without a template, a template that throws while building, and a parent destroyed
    // during the load.
    for (const Case c : {Case{"ui/Missing", false}, Case{"ui/Broken", false}, Case{IconAddress, true}}) {
        SCOPED_TRACE(c.address);
        eng::GameObject& parent = c.destroyParent ? f.Root("Doomed") : slot;
        // The parent goes at the end of the first frame; the instance would come in the second.
        assets->SetLatencyFrames(c.destroyParent ? 2 : 1);
        auto wrapper = addressables.InstantiateAsync(c.address, &parent, eng::async::CancellationToken{});
        const Waiters waiters(wrapper);
        if (c.destroyParent) eng::Destroy(&parent);

        f.Frames(2);

        waiters.ExpectEndedWithoutInstance();
        // Unlike a cancellation, a load that fails disposes the wrapper itself.
        EXPECT_TRUE(wrapper->IsDisposed());
    }
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "ui/Missing"));
    // The icon template is not even run for the destroyed parent, so there is no instance to
    // release.
    EXPECT_TRUE(built.empty());
}

TEST_F(RAddressablesTest, AWrappedObjectIsHandedOutAtOnceAndDestroyedOnDispose) {
    eng::ObjectRef<eng::GameObject> object = &f.Root("Existing");
    auto wrapper = Wrap(object.Get());

    EXPECT_EQ(AwaitDirectly(wrapper).Result(), object.Get());
    // The wrapper also converts to a task, which is complete already because the object exists.
    const Task<eng::GameObject*> converted = *wrapper;
    EXPECT_EQ(converted.Result(), object.Get());

    // Wrapping hands over ownership: disposing the wrapper destroys an object that it did not
    // create.
    wrapper->Dispose();
    f.Frame();
    EXPECT_EQ(object, nullptr);
    // Wrapping null counts as a finished wait with a null result.
    EXPECT_EQ(Wrap(nullptr)->ToTask().Result(), nullptr);
}
