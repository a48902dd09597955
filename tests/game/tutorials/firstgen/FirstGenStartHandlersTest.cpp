/*
 * Checks what makes a first-generation start handler start its tutorial: a true loaded value of
 * the location save, the publication of its predecessor's id, or the debug trigger sent with its
 * own key. Every test builds its own World, whose container gives the handler a recording tutorial
 * service, a pass service over in-memory progress and a save handler. The test calls StartListen,
 * pushes such signals and reads the journal through Starts. Ids that should count as history are
 * marked before StartListen, because a mark made while the handler listens also reaches it as a
 * publication.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/firstgen/start_handlers/FirstGenStartHandlers.h"
#include "tests/game/tutorials/core/ChainFakes.h"

namespace game {
namespace {

namespace T = TutorialConstants;

// The services are held here as well as bound in the container, so a test can mark passes, change
// the loaded value and read the journal on the very objects the handler works with.
struct World {
    World() {
        // The casts choose the interface as the bound type; the fields keep the concrete types,
        // whose extra members the tests read.
        container.BindInstance(std::static_pointer_cast<ITutorialService>(tutorials));
        container.BindInstance(std::static_pointer_cast<ITutorialPassService>(passes));
        container.BindInstance(std::static_pointer_cast<ILocationSaveHandler>(save));
    }
    // The container's own address goes along with the request. The load test compares it with the
    // container that reached the tutorial service.
    template <typename THandler> std::shared_ptr<THandler> Make() {
        return container.Instantiate<THandler>(&container);
    }
    [[nodiscard]] std::vector<std::string> Starts() const { return journal->Starts(); }

    // Must stay above the tutorial service: members are initialized in declaration order, and that
    // service's initializer takes the journal.
    std::shared_ptr<test::ChainJournal> journal = std::make_shared<test::ChainJournal>();
    std::shared_ptr<test::RecordingTutorialService> tutorials =
        std::make_shared<test::RecordingTutorialService>(journal);
    std::shared_ptr<TutorialPassService> passes =
        std::make_shared<TutorialPassService>(std::make_shared<test::MemoryProgress>());
    std::shared_ptr<LocationSaveHandler> save = std::make_shared<LocationSaveHandler>();
    eng::di::Container container;
};

// Each start handler on a loaded location, by the ids passed before StartListen.
struct LoadCase {
    // Printed with a failed check, since the cases share one loop and one line number.
    const char* name;
    // A factory and not a ready handler, because the handler has to be built from the case's own
    // World.
    std::function<std::shared_ptr<FirstGenTutorialStartHandler>(World&)> make;
    std::vector<std::string> passed;
    // True expects exactly one start and a handler that no longer listens; false expects no start
    // and a handler still listening.
    bool starts;
};

// These three functions return the common base type, so that one table column can hold makers of
// different handler classes.
std::shared_ptr<FirstGenTutorialStartHandler> StartGame(World& w) {
    return w.Make<StartGame_TutorialStartHandler>();
}
std::shared_ptr<FirstGenTutorialStartHandler> Kitchen(World& w) {
    return w.Make<KitchenDescription_TutorialStartHandler>();
}
std::shared_ptr<FirstGenTutorialStartHandler> Sawmill(World& w) {
    return w.Make<UpgradeSawmill_TutorialStartHandler>();
}

// A case starts when the predecessor's id, if the handler has one, is passed and its own id is
// not. "Kitchen, described already" has both: BuildKitchenTutorial would allow the start,
// KitchenDescriptionTutorial forbids it, so the journal stays empty.
TEST(FirstGenStartHandlers, LoadPredicateDecidesAtOnceWhenTheLocationHasLoaded) {
    const std::vector<LoadCase> cases{
        {"start game, nothing passed", StartGame, {}, true},
        {"start game, already passed", StartGame, {T::FirstInGameTutorial}, false},
        {"kitchen, kitchen built", Kitchen, {T::BuildKitchenTutorial}, true},
        {"kitchen, nothing built", Kitchen, {}, false},
        {"kitchen, described already",
         Kitchen,
         {T::BuildKitchenTutorial, T::KitchenDescriptionTutorial},
         false},
        {"sawmill, board opened", Sawmill, {T::BoardOpenTutorial}, true},
        {"sawmill, board not opened", Sawmill, {T::FirstInGameTutorial}, false},
        {"sawmill, upgraded already", Sawmill, {T::BoardOpenTutorial, T::UpgradeSawmillTutorial}, false},
    };
    for (const LoadCase& c : cases) {
        World w;
        for (const std::string& id : c.passed)
            w.passes->MarkTutorialPassed(id);
        // Set before the handler exists, so a start can come only from StartListen looking at the
        // current value, not from a later change.
        w.save->WasLoaded().SetValue(true);
        auto handler = c.make(w);
        handler->StartListen();
        EXPECT_EQ(w.Starts().size(), c.starts ? 1u : 0u) << c.name;
        if (c.starts) {
            EXPECT_EQ(w.Starts().front(), handler->TemplateKey()) << c.name;
        }
        // Null is expected where nothing starts: the service was then never handed a container.
        EXPECT_EQ(w.tutorials->lastContainer, c.starts ? &w.container : nullptr) << c.name;
        // Started or not, a second load value never starts it again while it is not listening.
        EXPECT_EQ(handler->IsListening(), !c.starts) << c.name;
    }
}

// The start handler has no predecessor to wait for, so the loaded value alone decides. The journal
// goes from 0 entries to 1 at the first true, stays at 1 through the second load and the trigger,
// and reaches 2 at the new StartListen.
TEST(FirstGenStartHandlers, WaitsForTheLoadAndTestsEachTrueValue) {
    World w;
    auto handler = w.Make<StartGame_TutorialStartHandler>();
    handler->StartListen();
    EXPECT_TRUE(w.Starts().empty());
    w.save->WasLoaded().SetValue(true);
    EXPECT_EQ(w.Starts(), std::vector<std::string>{"start-tutorial"});
    // Started once: neither a new load, nor the trigger starts it a second time.
    w.save->WasLoaded().SetValue(false);
    // Going through false first makes this a real change of value, so a handler still listening
    // would see it.
    w.save->WasLoaded().SetValue(true);
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("start-tutorial");
    EXPECT_EQ(w.Starts().size(), 1u);
    // A new StartListen listens again.
    handler->StartListen();
    // The loaded value is still true and this test never marks FirstInGameTutorial, so the new
    // StartListen starts at once.
    EXPECT_EQ(w.Starts().size(), 2u);
}

// The loaded value is never set to true here, so both starts come from the published ids alone.
TEST(FirstGenStartHandlers, PredecessorsPublicationStartsEvenBeforeTheLoad) {
    World w;
    auto kitchen = w.Make<KitchenDescription_TutorialStartHandler>();
    auto sawmill = w.Make<UpgradeSawmill_TutorialStartHandler>();
    kitchen->StartListen();
    sawmill->StartListen();
    w.passes->MarkTutorialPassed(T::VN_T_1); // another id does nothing
    EXPECT_TRUE(w.Starts().empty());
    w.passes->MarkTutorialPassed(T::BuildKitchenTutorial);
    // One entry shows that the sawmill handler, listening to the same pass service, ignored the
    // kitchen's predecessor.
    EXPECT_EQ(w.Starts(), std::vector<std::string>{"kitchen-description-tutorial"});
    // A delayed mark reaches the start handler when its handle goes.
    const auto handle = w.passes->MarkTutorialPassedDelayed(T::BoardOpenTutorial);
    // Still 1: the delayed mark publishes nothing while its handle is held.
    EXPECT_EQ(w.Starts().size(), 1u);
    handle->Dispose();
    EXPECT_EQ(w.Starts(),
              (std::vector<std::string>{"kitchen-description-tutorial", "upgrade-sawmill-tutorial"}));
}

// The own id is checked at the publication too, not just at the load. The handler then goes on
// listening, as it does after a load that does not start it.
TEST(FirstGenStartHandlers, PredecessorIgnoredWhenTheOwnIdIsPassed) {
    World w;
    w.passes->MarkTutorialPassed(T::KitchenDescriptionTutorial);
    auto kitchen = w.Make<KitchenDescription_TutorialStartHandler>();
    kitchen->StartListen();
    w.passes->MarkTutorialPassed(T::BuildKitchenTutorial);
    EXPECT_TRUE(w.Starts().empty());
    EXPECT_TRUE(kitchen->IsListening());
}

// Both handlers have their own ids passed, which would block a start by load or by predecessor.
// The trigger overrides that, but a handler answers only to its own template key.
TEST(FirstGenStartHandlers, DebugTriggerStartsWhateverTheRecordsSayOnlyForTheOwnKey) {
    World w;
    w.passes->MarkTutorialPassed(T::FirstInGameTutorial);
    w.passes->MarkTutorialPassed(T::UpgradeSawmillTutorial);
    auto start = w.Make<StartGame_TutorialStartHandler>();
    auto sawmill = w.Make<UpgradeSawmill_TutorialStartHandler>();
    start->StartListen();
    sawmill->StartListen();
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_3");
    EXPECT_TRUE(w.Starts().empty());
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("upgrade-sawmill-tutorial");
    EXPECT_EQ(w.Starts(), std::vector<std::string>{"upgrade-sawmill-tutorial"});
    EXPECT_TRUE(start->IsListening());
    // The trigger is reached through a static call and does not belong to this World, so both
    // handlers stop listening before the World goes.
    start->StopListen();
    sawmill->StopListen();
}

// In the first case the load at StartListen would start the handler, in the other two the
// predecessor's mark would. With the records switched off, the journal must stay empty until the
// trigger sends the key.
TEST(FirstGenStartHandlers, WithoutTheRecordsOnlyTheTriggerStartsIt) {
    // Each handler's records would start it: at the load, or at its predecessor's publication.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<FirstGenTutorialStartHandler>(World&)> make;
        const char* predecessor; // published after StartListen, or null
        const char* key;
    };
    const std::vector<Case> cases{
        {"start game at the load", StartGame, nullptr, "start-tutorial"},
        {"sawmill at the board opening", Sawmill, T::BoardOpenTutorial, "upgrade-sawmill-tutorial"},
        {"kitchen at the kitchen build", Kitchen, T::BuildKitchenTutorial, "kitchen-description-tutorial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.save->WasLoaded().SetValue(true);
        auto handler = c.make(w);
        // Comes before StartListen, which in the first case would otherwise start the tutorial at
        // once.
        handler->ListenToRecords(false);
        handler->StartListen();
        if (c.predecessor) w.passes->MarkTutorialPassed(c.predecessor);
        EXPECT_TRUE(w.Starts().empty());
        EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext(c.key);
        EXPECT_EQ(w.Starts(), std::vector<std::string>{c.key});
    }
}

// After StopListen the predecessor, the load and the handler's own trigger key are sent in turn.
// Any of these left connected would add an entry to the journal.
TEST(FirstGenStartHandlers, StopListenBeforeAnyConditionKeepsItIdle) {
    World w;
    auto kitchen = w.Make<KitchenDescription_TutorialStartHandler>();
    kitchen->StartListen();
    kitchen->StopListen();
    w.passes->MarkTutorialPassed(T::BuildKitchenTutorial);
    w.save->WasLoaded().SetValue(true);
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("kitchen-description-tutorial");
    EXPECT_TRUE(w.Starts().empty());
}

} // namespace
} // namespace game
