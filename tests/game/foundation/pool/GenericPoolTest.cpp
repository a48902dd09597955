/*
 * Checks GameObjectPool, which lends out scene objects by key and takes them back. Pop gives the
 * oldest queued instance; when the queue is empty it first gets the template and builds a batch,
 * which can take a frame, so the tests go through Take to pump one. DestroyOrReturnToPool gives an
 * instance back to its pool, where it is queued if there is room and destroyed if not. The
 * fixture's template counts its builds and attaches a probe that writes pool events to a journal,
 * and the checks compare both with the number of queued children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/pool/GameObjectPool.h"
#include "game/foundation/pool/PoolExtensions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

constexpr const char* SnowAddress = "fx/SnowBurst";

// Writes its pool events to a shared journal.
class PoolProbe final : public eng::Component, public IPoolListener {
public:
    // Keeps a pointer to the caller's journal, which must outlive the probe.
    explicit PoolProbe(std::vector<std::string>& journal) : _journal(&journal) {}
    void OnCreated() override { _journal->push_back("created"); }
    void OnTake() override {
        _journal->push_back(gameObject().ActiveSelf() ? "take:active" : "take:inactive");
    }
    void OnPut() override { _journal->push_back(gameObject().ActiveSelf() ? "put:active" : "put:inactive"); }

private:
    std::vector<std::string>* _journal;
};

// A bare marker: finding it on an instance tells which template built it.
class Flake final : public eng::Component {};

// A pool of scene objects over one registered template that counts its builds.
class GenericPoolTest : public ::testing::Test {
protected:
    using Data = GameObjectPool::Data;

    GenericPoolTest()
        : snow(SnowAddress, [this](eng::GameObject& root) {
              ++built;
              root.AddComponent<PoolProbe>(journal);
              root.AddComponent<Flake>();
          }) {}

    // A pool whose designer entries are set before it wakes up.
    GameObjectPool& MakePool(std::vector<Data> entries = {}, InitializeType type = InitializeType::OnAwake) {
        // The scope holds back the pool's wake-up until this method returns. Without it the
        // component would wake inside AddComponent, before its entries and its initialize type are
        // set.
        const eng::SceneManager::BuildScope scope(f.scenes);
        auto& pool = f.Root("Pool").AddComponent<GameObjectPool>();
        pool.settings = std::move(entries);
        pool.initializeType = type;
        return pool;
    }

    // The count for the first fill is minCount, used together with fill: Entry("snow", 1, 5, true,
    // 3) starts with three queued instances. By default a pool starts empty and builds on the
    // first Pop.
    static Data Entry(std::string key, int deltaAdd, int maxCount = 100, bool fill = false,
                      int minCount = 0) {
        Data data;
        data.key = std::move(key);
        data.settings.source.source = SourceType::Resources;
        data.settings.source.resourcePath.path = SnowAddress;
        data.settings.deltaAdd = deltaAdd;
        data.settings.maxCount = maxCount;
        data.settings.minCount = minCount;
        data.settings.fillOnInit = fill;
        return data;
    }

    // Instances waiting in the pool: inactive children of its object.
    static size_t Queued(const GameObjectPool& pool) {
        size_t count = 0;
        // An object whose destruction was requested can remain a child until the frame ends, so it
        // is left out of the count.
        for (const eng::GameObject* child : pool.gameObject().Children())
            if (!child->ActiveSelf() && !child->DestroyRequested()) ++count;
        return count;
    }

    // An instance taken out of the pool after the refill frame.
    eng::GameObject* Take(GameObjectPool& pool, const std::string& key, eng::GameObject* root = nullptr) {
        auto pop = pool.Pop(key, root);
        // A queued instance comes back at once, and only a refill has to wait for its template. A
        // Pop that is still pending or has failed after one frame is reported here and gives null.
        if (!pop.IsCompleted()) f.Frame();
        EXPECT_TRUE(pop.IsCompletedSuccessfully());
        return pop.IsCompletedSuccessfully() ? pop.Result() : nullptr;
    }

    // Members are destroyed in reverse order, so the scene and its probes go before the journal
    // they point to, and the log capture spans the whole life of the scene.
    eng::test::LogCapture log;
    std::vector<std::string> journal;
    int built = 0;
    eng::test::SceneFixture f;
    eng::test::ScopedTemplate snow;
};

} // namespace

TEST_F(GenericPoolTest, AnEmptyQueueIsRefilledWithDeltaAddClampedToOneToFifty) {
    struct Case {
        int deltaAdd;
        int made;
    };
    // With a deltaAdd of 3, one Pop builds three, hands out one and leaves two queued. 0 and -4
    // are raised to 1, or the Pop would have nothing to give, and 80 is cut to 50.
    for (const Case c : {Case{0, 1}, Case{-4, 1}, Case{3, 3}, Case{50, 50}, Case{80, 50}}) {
        SCOPED_TRACE(c.deltaAdd);
        built = 0;
        GameObjectPool& pool = MakePool({Entry("snow", c.deltaAdd)});
        eng::GameObject& parent = f.Root("Parent");

        eng::GameObject* instance = Take(pool, "snow", &parent);

        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(built, c.made);
        EXPECT_EQ(Queued(pool), static_cast<size_t>(c.made - 1)) << "the rest stay queued";
        EXPECT_EQ(instance->Parent(), &parent);
        EXPECT_TRUE(instance->ActiveInHierarchy());
    }
}

TEST_F(GenericPoolTest, PopTakesTheOldestInstanceAndResetsItsPose) {
    GameObjectPool& pool = MakePool({Entry("snow", 1, 5, true, 3)});
    f.Frame();
    ASSERT_EQ(Queued(pool), 3u);
    // Instances are added as children in build order, so child 0 is the oldest.
    eng::GameObject* oldest = &pool.gameObject().Child(0);
    eng::GameObject& parent = f.Root("Parent");
    // The scaled parent and the moved instance make the reset visible. The local scale must be one
    // under the new parent, not adjusted to keep the old world size.
    parent.transform().SetLocalScale({2, 2, 2});
    oldest->transform().SetLocalPosition({4, 5, 6});

    eng::GameObject* taken = Take(pool, "snow", &parent);

    EXPECT_EQ(taken, oldest);
    EXPECT_EQ(taken->transform().LocalPosition(), eng::Vector3::Zero());
    EXPECT_EQ(taken->transform().LocalScale(), eng::Vector3::One());
    EXPECT_EQ(taken->transform().LocalRotation(), eng::Quaternion::Identity());
    EXPECT_EQ(built, 3) << "a full queue is not refilled";
}

TEST_F(GenericPoolTest, TheListenerHearsCreatedPutAndTakeAroundTheActivityChanges) {
    GameObjectPool& pool = MakePool({Entry("snow", 1)});
    eng::GameObject* instance = Take(pool, "snow");
    // A new instance is first put into the queue and then taken, so one Pop gives three events.
    // OnPut runs before the object is switched off and OnTake after it is switched on, so a
    // listener finds its object active in both.
    EXPECT_EQ(journal, (std::vector<std::string>{"created", "put:active", "take:active"}));

    journal.clear();
    EXPECT_TRUE(DestroyOrReturnToPool(instance));
    EXPECT_EQ(journal, (std::vector<std::string>{"put:active"}));
    EXPECT_FALSE(instance->ActiveSelf());
    EXPECT_EQ(instance->Parent(), &pool.gameObject());
}

TEST_F(GenericPoolTest, PopWithACancelledTokenDoesNothing) {
    GameObjectPool& pool = MakePool({Entry("snow", 3)});
    eng::async::CancellationTokenSource cts;
    cts.Cancel();

    // A token cancelled beforehand completes the Pop with null and no exception. The two frames
    // pumped below give a late build time to show up.
    auto pop = pool.Pop("snow", nullptr, cts.Token());
    ASSERT_TRUE(pop.IsCompletedSuccessfully());
    EXPECT_EQ(pop.Result(), nullptr);
    f.Frames(2);
    EXPECT_EQ(built, 0) << "nothing is made for a caller that has given up";
    EXPECT_EQ(Queued(pool), 0u);
}

TEST_F(GenericPoolTest, PopCancelledDuringItsRefillGivesNoneAndKeepsTheNewInstances) {
    GameObjectPool& pool = MakePool({Entry("snow", 3)});
    eng::async::CancellationTokenSource cts;

    auto pop = pool.Pop("snow", nullptr, cts.Token());
    // The refill is already under way here. Its three instances are still built and queued, and
    // only the handover is dropped.
    cts.Cancel();
    f.Frame();

    ASSERT_TRUE(pop.IsCompletedSuccessfully());
    EXPECT_EQ(pop.Result(), nullptr);
    EXPECT_EQ(Queued(pool), 3u);
}

TEST_F(GenericPoolTest, PushToAFullQueueDestroysTheObject) {
    // maxCount 1: a given-back object is kept only while the queue is empty.
    GameObjectPool& pool = MakePool({Entry("snow", 2, 1)});
    // The first Pop builds two and leaves one, and the second takes that one, so both are out and
    // the queue is empty. ObjectRef compares equal to null once its object is destroyed, where a
    // raw pointer would dangle.
    eng::ObjectRef<eng::GameObject> first = Take(pool, "snow");
    eng::ObjectRef<eng::GameObject> second = Take(pool, "snow");
    ASSERT_EQ(Queued(pool), 0u);

    // The first return fills the single place. The second finds it taken and is destroyed, yet
    // both calls report true because both objects belong to a pool.
    EXPECT_TRUE(DestroyOrReturnToPool(first.Get()));
    EXPECT_TRUE(DestroyOrReturnToPool(second.Get()));
    f.Frame();

    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(Queued(pool), 1u);
}

TEST_F(GenericPoolTest, AFillLargerThanMaxCountLeavesNoRoomForAGivenBackObject) {
    GameObjectPool& pool = MakePool();
    // The first fill is 3 and maxCount is 2, so the limit does not cut the fill. Taking one leaves
    // two queued, which is already the limit, and the returned object is destroyed.
    pool.AddResources("snow", SnowAddress, 3, 2);
    f.Frame();
    ASSERT_EQ(Queued(pool), 3u);

    eng::ObjectRef<eng::GameObject> taken = Take(pool, "snow");
    DestroyOrReturnToPool(taken.Get());
    f.Frame();

    EXPECT_EQ(taken, nullptr) << "the queue still holds maxCount instances";
}

TEST_F(GenericPoolTest, PushOfAnUnknownKeyOrAForeignObjectDestroysIt) {
    GameObjectPool& pool = MakePool({Entry("snow", 1)});
    GameObjectPool& other = MakePool({Entry("rain", 1)});
    eng::ObjectRef<eng::GameObject> rain = Take(other, "rain");
    eng::GameObject& plain = f.Root("Plain");
    eng::ObjectRef<eng::GameObject> plainRef = &plain;
    eng::ObjectRef<eng::GameObject> foreign = &f.Root("Foreign");
    // A pooling component with a different type argument, which the pool must not queue as one of
    // its own.
    auto& foreignPooling = foreign->AddComponent<AbstractPoolingComponent<int>>();

    // The key "rain" is unknown to this pool. The object is destroyed and not passed on to the
    // pool that made it.
    pool.Push(rain->GetComponent<PoolingComponent>());
    pool.Push(&foreignPooling);
    // False means that the object did not belong to a pool; it is destroyed all the same. Null is
    // accepted and also gives false.
    EXPECT_FALSE(DestroyOrReturnToPool(&plain));
    EXPECT_FALSE(DestroyOrReturnToPool(nullptr));
    f.Frame();

    EXPECT_EQ(rain, nullptr);
    EXPECT_EQ(foreign, nullptr);
    EXPECT_EQ(plainRef, nullptr);
}

TEST_F(GenericPoolTest, TheFirstRegistrationOfAKeyWins) {
    eng::test::ScopedTemplate rain("fx/Rain", [](eng::GameObject&) {});
    GameObjectPool& pool = MakePool();

    pool.AddResources("snow", SnowAddress, 1, 1, 1);
    // A repeated key is ignored as a whole, whatever kind of source it brings: neither the address
    // nor the counts of the first entry change, and no further instances are built.
    pool.AddResources("snow", "fx/Rain", 4, 4, 4);
    pool.AddLink("snow", PrefabTemplate{"Hail", [](eng::GameObject&) {}}, 2);
    f.Frame();

    ASSERT_EQ(pool.settings.size(), 1u);
    EXPECT_EQ(pool.settings[0].settings.minCount, 1);
    EXPECT_EQ(pool.settings[0].settings.source.resourcePath.path, SnowAddress);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(Queued(pool), 1u);
}

TEST_F(GenericPoolTest, RegisteredSourcesFillThemselvesWithTheirInitialCount) {
    GameObjectPool& pool = MakePool();
    pool.AddLink("hail", PrefabTemplate{"Hail", [](eng::GameObject& root) { root.AddComponent<Flake>(); }},
                 2);
    ASSERT_EQ(Queued(pool), 2u) << "a template handed over needs no load";
    // This source is added after the pool has woken, so the registration itself must start the
    // fill. An address has to be loaded first, hence nothing is built until the next frame.
    pool.AddAddressable("snow", SnowAddress, 1);
    EXPECT_EQ(built, 0);
    f.Frame();
    EXPECT_EQ(built, 1);

    eng::GameObject* hail = Take(pool, "hail");
    ASSERT_NE(hail, nullptr);
    EXPECT_EQ(hail->Name(), "Hail");
    EXPECT_NE(hail->GetComponent<Flake>(), nullptr);
}

TEST_F(GenericPoolTest, InitializationFollowsTheInitializeType) {
    GameObjectPool& awake = MakePool({Entry("snow", 1, 5, true, 2)}, InitializeType::OnAwake);
    GameObjectPool& start = MakePool({Entry("snow", 1, 5, true, 2)}, InitializeType::OnStart);
    GameObjectPool& hand = MakePool({Entry("snow", 1, 5, true, 2)}, InitializeType::HandMode);
    EXPECT_TRUE(awake.IsInitialized());
    EXPECT_FALSE(start.IsInitialized());

    f.Frames(2);
    EXPECT_EQ(Queued(awake), 2u);
    EXPECT_EQ(Queued(start), 2u);
    EXPECT_EQ(Queued(hand), 0u);

    // HandMode waits for this call however many frames pass. The second call must do nothing;
    // another fill would bring the queue to four.
    hand.Initialize();
    hand.Initialize();
    f.Frame();
    EXPECT_EQ(Queued(hand), 2u) << "Initialize runs once";
}

TEST_F(GenericPoolTest, AReferenceSourceKeepsItsInstancesUnderTheReferencedObject) {
    eng::GameObject& holder = f.Root("SnowHolder");
    auto& reference = holder.AddComponent<SinglePoolReference<eng::GameObject>>();
    reference.source.source = SourceType::Addressables;
    reference.source.assetReference.Reference = TemplateReference(SnowAddress);
    Data entry;
    entry.key = "snow";
    entry.settings.source.source = SourceType::Reference;
    // The entry names no template itself; the referenced component supplies the source, here an
    // address.
    entry.settings.source.reference.reference = &reference;
    entry.settings.maxCount = 4;
    GameObjectPool& pool = MakePool({entry});

    eng::GameObject* instance = Take(pool, "snow");
    ASSERT_NE(instance, nullptr);
    DestroyOrReturnToPool(instance);

    // The returned instance waits under the holder and not under the pool, so Queued, which looks
    // at the pool's own children, finds none.
    EXPECT_EQ(instance->Parent(), &holder);
    EXPECT_EQ(Queued(pool), 0u);
}

TEST_F(GenericPoolTest, ATemplateIsLoadedOncePerKeyAndHeldWhileThePoolLives) {
    GameObjectPool& pool = MakePool({Entry("snow", 1)});
    ASSERT_NE(Take(pool, "snow"), nullptr);

    // The address now names another template: the pool keeps building the one it loaded.
    eng::TemplateRegistry::Register(SnowAddress, [](eng::GameObject&) {});
    // With a deltaAdd of 1 the first Pop left the queue empty, so this one has to build again. The
    // newly registered builder adds nothing, so the marker and a count of two show that the
    // earlier template was used.
    eng::GameObject* second = Take(pool, "snow");

    ASSERT_NE(second, nullptr);
    EXPECT_EQ(built, 2);
    EXPECT_NE(second->GetComponent<Flake>(), nullptr);
}

TEST_F(GenericPoolTest, AKeyWithoutTemplateOrSettingsGivesNone) {
    GameObjectPool& pool = MakePool({Entry("snow", 1)});
    // The path is changed after the pool woke but before its first Pop, which is when the template
    // is looked up. Take also expects successful completion, so a missing template must give null
    // and a log line, not an exception.
    pool.settings[0].settings.source.resourcePath.path = "fx/Missing";

    EXPECT_EQ(Take(pool, "snow"), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "fx/Missing"));
    EXPECT_EQ(Take(pool, "unknown"), nullptr);
}

TEST_F(GenericPoolTest, APoolDestroyedDuringARefillEndsThePopWithNone) {
    GameObjectPool& pool = MakePool({Entry("snow", 2)});
    // Declared outside the posted callback so that the task can still be inspected after the pool
    // has gone.
    eng::async::Task<eng::GameObject*> pop;
    // Asked for during a frame's pump: the template arrives next frame, after the pool has gone at
    // the end of this one.
    f.t.app().Post(eng::Timing::Update, [&] {
        pop = pool.Pop("snow", nullptr);
        eng::Destroy(&pool.gameObject());
    });
    f.Frames(3);

    // The Pop must complete even without its pool, or a caller awaiting it would wait forever.
    // Nothing may be built for the dead pool either.
    ASSERT_TRUE(pop.IsCompletedSuccessfully());
    EXPECT_EQ(pop.Result(), nullptr);
    EXPECT_EQ(built, 0);
}

TEST_F(GenericPoolTest, AGivenBackInstanceOfADestroyedPoolIsDestroyed) {
    GameObjectPool& pool = MakePool({Entry("snow", 1)});
    eng::ObjectRef<eng::GameObject> instance = Take(pool, "snow");
    eng::Destroy(&pool.gameObject());
    f.Frame();
    ASSERT_NE(instance, nullptr) << "a taken instance lives on under its new parent";

    // The instance still counts as pooled, so the call reports true, but with no pool left to take
    // it the object is destroyed by the next frame.
    EXPECT_TRUE(DestroyOrReturnToPool(instance.Get()));
    f.Frame();
    EXPECT_EQ(instance, nullptr);
}
