/*
 * Starts tutorials by key through the service and follows each handler from its template to the
 * active set and out of it. Small handler components stand in for real tutorials, and a shared
 * journal records the order in which they are injected, configured, awakened and started. Other
 * tests cover keys that give no handler, the bus message that becomes a trigger, and the shipped
 * configuration that maps keys to templates. The templates are registered globally, so World
 * registers them when built and removes them when destroyed.
 */
#include "game/tutorials/core/TutorialService.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "engine/rx/Subject.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

// A handler that writes down what happens to it and stops when asked.
class RecordingHandler : public eng::Component, public ITutorialHandler, public IConfigurableTutorial {
public:
    using InjectMethod = eng::di::Deps<Journal>;
    // The container calls this with the types listed in InjectMethod. It has to come before the
    // other callbacks, since they write through _journal without a check.
    void Construct(std::shared_ptr<Journal> journal) {
        _journal = std::move(journal);
        _journal->lines.push_back("inject");
    }
    void Configure(const std::any& data) override {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. A string
        // "datum" is written as "configure datum", an empty any as "configure none" and a value of
        // another type as "configure ?".
        const auto* text = std::any_cast<std::string>(&data);
        _journal->lines.push_back(text ? "configure " + *text
                                       : std::string(data.has_value() ? "configure ?" : "configure none"));
    }
    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finished.AsObservable();
    }
    // Sends itself as the finished handler, which is the signal that takes it out of the active
    // set.
    void ForceStop() override { _finished.OnNext(this); }

protected:
    void Awake() override { _journal->lines.push_back("awake"); }
    void Start() override { _journal->lines.push_back("start"); }

private:
    std::shared_ptr<Journal> _journal;
    eng::rx::Subject<ITutorialHandler*> _finished;
};

// Takes no dependencies and no data, so it shows that both are optional. It sends its finish from
// ForceStop alone; being destroyed does not send one.
class PlainHandler final : public eng::Component, public ITutorialHandler {
public:
    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finished.AsObservable();
    }
    void ForceStop() override { _finished.OnNext(this); }

private:
    eng::rx::Subject<ITutorialHandler*> _finished;
};

// A component without the handler interface, so the "broken" template yields an object on which no
// handler can be found.
class NotAHandler final : public eng::Component {};

struct Unbound {};
// A handler that needs a service nobody bound.
class NeedyHandler final : public eng::Component, public ITutorialHandler {
public:
    using InjectMethod = eng::di::Deps<Unbound>;
    void Construct(std::shared_ptr<Unbound>) {}
    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finished.AsObservable();
    }
    void ForceStop() override {}

private:
    eng::rx::Subject<ITutorialHandler*> _finished;
};

struct World {
    World() {
        container.BindInstance(journal);
        // The map is optional; it has to be created before the loop can write through it. One test
        // resets it again to get the provider's error.
        provider->tutorialHandlers.emplace();
        // "missing" gets a reference here but no template below, so its address leads nowhere. A
        // key such as "unknown" is not even in the map.
        for (const char* key : {"t_1", "t_2", "plain", "broken", "needy", "missing"})
            (*provider->tutorialHandlers)[key] = TemplateReference(TutorialHandlerTemplates::AddressOf(key));
        TutorialHandlerTemplates::Register<RecordingHandler>("t_1");
        TutorialHandlerTemplates::Register<RecordingHandler>("t_2");
        TutorialHandlerTemplates::Register<PlainHandler>("plain");
        TutorialHandlerTemplates::Register("broken",
                                           [](eng::GameObject& root) { root.AddComponent<NotAHandler>(); });
        TutorialHandlerTemplates::Register<NeedyHandler>("needy");
    }
    // Without this the templates would stay registered for the next World, and one test builds a
    // World per case. "missing" is left out because it was never registered.
    ~World() {
        for (const char* key : {"t_1", "t_2", "plain", "broken", "needy"})
            TutorialHandlerTemplates::Unregister(key);
    }

    eng::test::SceneFixture scene;
    eng::di::Container container;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<EventBusesProvider> buses = std::make_shared<EventBusesProvider>();
    std::shared_ptr<TutorialsProvider> provider = std::make_shared<TutorialsProvider>();
    // Declared last because its initializer uses the buses, the provider and the container's
    // address; it is therefore also destroyed before them.
    TutorialService service{buses, provider, &container};
};

} // namespace

TEST(TutorialServiceTest, StartsAnInjectedHandlerConfiguredBeforeItsFlowAndKeepsItUntilItFinishes) {
    World world;
    // No container is passed, yet the journal must show "inject": the service falls back to the
    // container it was built with.
    ITutorialHandler* handler = world.service.StartTutorial("t_1", nullptr, std::string("datum"));
    ASSERT_NE(handler, nullptr);
    EXPECT_TRUE(world.service.ActiveTutorials().Contains(handler));
    // Start needs a frame, while the lines before it are written during StartTutorial itself, as
    // the second start below shows by ending at "awake".
    world.scene.Frame();
    EXPECT_EQ(world.journal->lines,
              (std::vector<std::string>{"inject", "configure datum", "awake", "start"}));

    // The set is live; a second start of the same key is a second handler.
    world.journal->lines.clear();
    ITutorialHandler* second = world.service.StartTutorial("t_1", &world.container, std::any());
    EXPECT_EQ(world.service.ActiveTutorials().Count(), 2);
    EXPECT_EQ(world.journal->lines, (std::vector<std::string>{"inject", "configure none", "awake"}));
    handler->ForceStop();
    // No frame runs after ForceStop: the finished handler leaves the set within that call, and the
    // other one with the same key stays.
    EXPECT_EQ(world.service.ActiveTutorials().Items(), (std::vector<ITutorialHandler*>{second}));
}

TEST(TutorialServiceTest, AHandlerDestroyedWithoutFinishingLeavesTheActiveSet) {
    World world;
    ITutorialHandler* handler = world.service.StartTutorial("plain", nullptr, {});
    ASSERT_NE(handler, nullptr);
    world.scene.Frame();
    // The interface does not derive from Component, so the way to the game object is a dynamic
    // cast across to the other base. The frame that follows lets the destruction take effect
    // before the set is read.
    eng::Destroy(&dynamic_cast<eng::Component*>(handler)->gameObject());
    world.scene.Frame();
    EXPECT_TRUE(world.service.ActiveTutorials().Empty());
}

TEST(TutorialServiceTest, KeysWithoutAUsableTemplateGiveNoneWithTheirLines) {
    // A key that is not in the map gives null silently, a reference without a template costs one
    // warning, and a template that cannot produce a working handler costs one error.
    struct Case {
        const char* key;
        size_t errors;
        size_t warnings;
        const char* line;
    };
    const Case cases[] = {
        {"unknown", 0, 0, nullptr},
        {"missing", 0, 1, "missing"},
        {"broken", 1, 0, TutorialsProvider::NotHandlerError},
        {"needy", 1, 0, "Starting the tutorial 'needy'"},
    };
    for (const Case& c : cases) {
        World world;
        // Made after the World, so that lines logged while setting it up do not count.
        eng::test::LogCapture log;
        EXPECT_EQ(world.service.StartTutorial(c.key, nullptr, {}), nullptr) << c.key;
        EXPECT_EQ(log.Errors(), c.errors) << c.key;
        EXPECT_EQ(log.Warnings(), c.warnings) << c.key;
        if (c.line) {
            // The text of a failed start may come at error or at exception level; both are
            // accepted where an error is expected.
            const bool logged =
                c.errors ? log.Has(eng::LogLevel::Error, c.line) || log.Has(eng::LogLevel::Exception, c.line)
                         : log.Has(eng::LogLevel::Warning, c.line);
            EXPECT_TRUE(logged) << c.key;
        }
        world.scene.Frame();
        EXPECT_TRUE(world.service.ActiveTutorials().Empty()) << c.key;
        // A half-built instance must not stay behind: neither the object without a handler nor the
        // one whose injection failed may remain in the scene.
        EXPECT_TRUE(world.scene.scenes.ActiveScene().RootObjects().empty()) << c.key;
    }

    World world;
    world.provider->tutorialHandlers.reset();
    eng::test::LogCapture log;
    EXPECT_EQ(world.service.StartTutorial("t_1", nullptr, {}), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, TutorialsProvider::NullProviderError));
}

TEST(TutorialServiceTest, TheApplicationLoadedMessagePublishesItsTrigger) {
    World world;
    std::vector<std::string> triggers;
    // Kept in a local so that the subscription lasts while the messages are sent.
    const auto subscription =
        world.service.OnTrigger().Subscribe([&](const std::string& t) { triggers.push_back(t); });
    world.buses->DefaultWritable().Send("OnApplicationLoaded");
    // Neither of the next two may publish: this one has another name, and the last has the right
    // name but goes to a named bus instead of the default one.
    world.buses->DefaultWritable().Send("Other");
    world.buses->GetWritable("named").Send("OnApplicationLoaded");
    EXPECT_EQ(triggers, (std::vector<std::string>{"ApplicationLoaded"}));
}

TEST(TutorialServiceTest, TheGameProviderListsEveryTemplateKeyOfTheChainAtItsAddress) {
    eng::test::LogCapture log;
    // Reads the game's real content rather than a fixture, so a key renamed there has to be
    // renamed in the list below too.
    eng::assets::AssetDatabase assets(eng::assets::AssetDatabase::DefaultContentRoot());
    const auto provider = ConfigLoader::Load<TutorialsProvider>(assets, TutorialsProvider::Address);
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(provider->tutorialHandlers.has_value());
    for (const char* key :
         {"t_1", "VN_T_1", "t_upgrade_hostel_1", "t_claim_all_quests", "t_3", "build-sawmill-tutorial",
          "board-open-tutorial", "t_upgrade_fireplace", "VN_T_2", "t_upgrade_sawmill",
          "build-kitchen-tutorial", "build-hostel-2-tutorial", "daily-task-tutorial", "t_upgrade_kitchen",
          "t_extra_energy", "t_daily_task", "t_last", "expedition-tutorial", "VN_T_3"}) {
        // The check runs one way: each listed key must be in the map, while further keys in the
        // map go unnoticed.
        const auto entry = provider->tutorialHandlers->find(key);
        ASSERT_NE(entry, provider->tutorialHandlers->end()) << key;
        EXPECT_EQ(entry->second.AssetGUID(), TutorialHandlerTemplates::AddressOf(key));
    }
    EXPECT_EQ(log.Errors(), 0u);
}
