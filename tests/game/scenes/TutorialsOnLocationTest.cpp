/*
 * Starts the whole game on its location with a chosen list of passed tutorials and checks which
 * link the tutorial chain reaches from there. The list is a JSON array stored under
 * TutorialProgress::Key, and it has to be written before StartOnLocation, which sets the chain
 * going. The pass service adds to the same list, so the stored text also shows what was passed
 * during a test. Handler templates outlive the game that registered them, which decides the order
 * in which a test registers, starts and unregisters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/debug/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/ui/InputReplay.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/tutorials/VN_T_1/VN_T_1_TutorialHandler.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/core/chain/ChainStartHandlers.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Stands for the first tutorial: it takes the location's services and marks its identifier.
class FirstTutorialDouble final : public eng::Component, public ITutorialHandler {
public:
    using InjectMethod = eng::di::Deps<ITutorialPassService, ITutorialContextAffector>;
    void Construct(std::shared_ptr<ITutorialPassService> passes,
                   std::shared_ptr<ITutorialContextAffector> limits) {
        _passes = std::move(passes);
        _limits = std::move(limits);
    }
    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finished.AsObservable();
    }
    // The event goes out before the object is destroyed, so a subscriber still receives a live
    // handler. Start ends through here too, so a normal end and a stop look alike.
    void ForceStop() override {
        _finished.OnNext(this);
        eng::Destroy(&gameObject());
    }

protected:
    void Start() override {
        _limits->SetQuestsCount(1);
        _limits->ResetOrdersCount();
        // The delayed mark hands back a handle, and disposing it at once releases the mark, which
        // is the moment the chain goes on.
        _passes->MarkTutorialPassedDelayed(TutorialConstants::_InitialTutorial)->Dispose();
        ForceStop();
    }

private:
    std::shared_ptr<ITutorialPassService> _passes;
    std::shared_ptr<ITutorialContextAffector> _limits;
    eng::rx::Subject<ITutorialHandler*> _finished;
};

} // namespace

TEST(TutorialsOnLocationTest, TheLocationReachesTheGamesOnePassServiceAndTutorialService) {
    test::GameFixture f;
    f.storage->SetString(TutorialProgress::Key, R"(["_InitialTutorial"])");
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    const auto passes = location->Resolve<ITutorialPassService>();
    ASSERT_NE(location->Resolve<ITutorialService>(), nullptr);
    EXPECT_TRUE(passes->IsTutorialPassed(TutorialConstants::_InitialTutorial));
    ASSERT_NE(location->Parent(), nullptr);
    // The location's container is a child of another one, and both must hand out the same object.
    // Two instances could disagree about which tutorials are passed.
    EXPECT_EQ(location->Parent()->Resolve<ITutorialPassService>(), passes);
    passes->MarkTutorialPassed(TutorialConstants::VN_T_1);
    // The new pass goes after the stored one and reaches storage within the call, with no frame
    // run in between.
    EXPECT_EQ(f.storage->GetString(TutorialProgress::Key), R"(["_InitialTutorial","VN_T_1"])");
}

TEST(TutorialsOnLocationTest, ALinkWhoseTutorialHasNoHandlerYetSaysSoAndTheChainWaitsThere) {
    eng::test::LogCapture log;
    test::GameFixture f;
    // Past the links up to the expeditions', whose tutorial this game is made without (the next
    // game made registers it again).
    TutorialHandlerTemplates::Unregister(ChainKeys::expedition_tutorial);
    // The pieces are adjacent raw strings, which join into one JSON array of 22 identifiers. The
    // comma that ends a piece is part of that array.
    f.storage->SetString(
        TutorialProgress::Key,
        R"(["_InitialTutorial","FirstInGameTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0",)"
        R"("_InitialTutorial1","_BuildSawmill","BoardOpenTutorial","_UpgradeFireplace",)"
        R"("_ClaimAllQuests-1","VN_T_2","_UpgradeSawmill","_ClaimAllQuests1","_BuildKitchen",)"
        R"("_BuildHostel2","_ClaimAllQuests2","_DailyTaskTutorialTEMP","_UpgradeKitchen",)"
        R"("_ClaimAllQuests3","_ExtraEnergy","_DailyTasksDescription","_FinishTutorial"])");
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    auto* chain = eng::InputReplay::FindByPath("Tutorials");
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetComponent<Location1TutorialsHandler>()->Handlers().size(), 23u);
    // One warning for the whole start: the link is reported once, not again on later checks of the
    // chain.
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "'expedition-tutorial'"));

    // The location's limits: a daily reset goes back to the daily service's own count.
    const auto limits = location->Resolve<ITutorialContextAffector>();
    const auto daily = location->Resolve<IDailyTasksService>();
    limits->SetDailyOrdersCount(0);
    limits->SetDailyOrdersCount(1);
    // Two different values were set, so a reset that merely went back to the previous one would
    // give 0 and fail the check for 5.
    limits->ResetDailyOrdersCount();
    EXPECT_EQ(daily->MaxActiveOrdersCount(), 5);

    // The console starts a link's tutorial whatever the passes say.
    const auto tutorials = location->Resolve<ITutorialService>();
    const int running = tutorials->ActiveTutorials().Count();
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke(TutorialsDebugger::Category, "Start VN_T_3"));
    EXPECT_EQ(tutorials->ActiveTutorials().Count(), running + 1);
}

TEST(TutorialsOnLocationTest, ARegisteredHandlerPlugsIntoItsLinkAndMovesTheChainOn) {
    eng::test::LogCapture log;
    {
        // The inner scope ends the game before the template is unregistered below, so the double
        // stays registered for as long as the game lives.
        test::GameFixture f;
        f.FreshTutorials();
        // In place of the game's own first tutorial, which the game registers as it is made.
        TutorialHandlerTemplates::Register<FirstTutorialDouble>("t_1");
        eng::di::Container* location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        f.Frames(5);
        EXPECT_EQ(f.storage->GetString(TutorialProgress::Key), R"(["_InitialTutorial"])");
        // The next link was reached at the release of the mark: the first merge tutorial runs.
        bool merging = false;
        for (ITutorialHandler* handler : location->Resolve<ITutorialService>()->ActiveTutorials())
            merging = merging || dynamic_cast<VN_T_1_TutorialHandler*>(handler) != nullptr;
        EXPECT_TRUE(merging);
        EXPECT_EQ(eng::InputReplay::FindByPath("FirstTutorialDouble"), nullptr);
    }
    TutorialHandlerTemplates::Unregister("t_1");
}
