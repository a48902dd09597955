// The whole chain over the real tutorial service, with stand-in tutorial handlers that mark their
// identifier passed (delayed, as the game's handlers do) and stop on their first frame.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/tutorials/core/ClaimAllQuestsData.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/core/TutorialService.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"
#include "tests/game/tutorials/core/ChainFakes.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

namespace T = TutorialConstants;

// Plays a tutorial in one frame: Start takes the delayed mark, and the first Update ends the
// tutorial and then releases the mark. The release publishes the pass, which is what starts the
// next link.
class MarkingHandler final : public eng::Component, public ITutorialHandler, public IConfigurableTutorial {
public:
    using InjectMethod = eng::di::Deps<ITutorialPassService>;
    void Construct(std::shared_ptr<ITutorialPassService> passes) { _passes = std::move(passes); }
    void Configure(const std::any& data) override {
        // The pointer form of any_cast gives null for an empty datum or another type, and then the
        // id set at registration stays. The claim links share one key, so just their datum tells
        // which identifier to mark.
        if (const auto* qwe = std::any_cast<ClaimAllQuests::Qwe>(&data)) id = qwe->CurrentTutorialKey;
    }
    [[nodiscard]] eng::rx::Observable<ITutorialHandler*> OnTutorialFinished() const override {
        return _finished.AsObservable();
    }
    void ForceStop() override {
        _finished.OnNext(this);
        eng::Destroy(&gameObject());
    }

    // Has to hold its final value before Start, which hands it to the pass service.
    std::string id;

protected:
    void Start() override { _handle = _passes->MarkTutorialPassedDelayed(id); }
    void Update() override {
        if (!_handle) return;
        // Emptying the field first makes a further Update return at the check above, so the
        // tutorial finishes once. The local variable keeps the handle alive until it is disposed
        // below.
        const auto handle = std::exchange(_handle, nullptr);
        // Stopping comes before the release. The other way round, the next link would start while
        // this tutorial still counted as active, and the limit of one at a time would be broken.
        ForceStop();
        handle->Dispose();
    }

private:
    std::shared_ptr<ITutorialPassService> _passes;
    std::shared_ptr<eng::rx::IDisposable> _handle;
    eng::rx::Subject<ITutorialHandler*> _finished;
};

// Maps the key a link starts with to the identifier its handler marks. The 18 keys cover 22 chain
// identifiers, because t_claim_all_quests serves five of them.
const std::map<std::string, std::string>& IdentifierOfKey() {
    static const std::map<std::string, std::string> ids{
        {"t_1", T::_InitialTutorial},
        {"VN_T_1", T::VN_T_1},
        {"t_upgrade_hostel_1", T::_UpgradeHostel},
        {"t_claim_all_quests", ""},
        {"t_3", T::_InitialTutorial1},
        {"build-sawmill-tutorial", T::_BuildSawmill},
        {"board-open-tutorial", T::BoardOpenTutorial},
        {"t_upgrade_fireplace", T::_UpgradeFireplace},
        {"VN_T_2", T::VN_T_2},
        {"t_upgrade_sawmill", T::_UpgradeSawmill},
        {"build-kitchen-tutorial", T::_BuildKitchen},
        {"build-hostel-2-tutorial", T::_BuildHostel2},
        {"daily-task-tutorial", T::_DailyTaskTutorialTEMP},
        {"t_upgrade_kitchen", T::_UpgradeKitchen},
        {"t_extra_energy", T::_ExtraEnergy},
        {"t_daily_task", T::_DailyTasksDescription},
        {"t_last", T::_FinishTutorial},
        {"expedition-tutorial", T::ExpeditionTutorial},
    };
    return ids;
}

struct RunWorld {
    RunWorld() {
        // The handler table has to exist before the loop below can write into it.
        provider->tutorialHandlers.emplace();
        // Each key needs both entries: the provider leads from key to template address, and the
        // registration supplies the handler built for it. The id is copied into the callback,
        // which is kept beyond this loop.
        for (const auto& [key, id] : IdentifierOfKey()) {
            (*provider->tutorialHandlers)[key] = TemplateReference(TutorialHandlerTemplates::AddressOf(key));
            TutorialHandlerTemplates::Register<MarkingHandler>(
                key, [id = id](eng::GameObject&, MarkingHandler& handler) { handler.id = id; });
        }
        container.BindInstance(journal);
        container.BindInstance(saveHandler).As<ILocationSaveHandler>();
        container.BindInstance(passes).As<ITutorialPassService>();
        container.BindInstance(tutorials).As<ITutorialService>();
        container.BindInstance(features).As<IAvailableFeaturesService>();
        container.BindInstance(quests).As<IQuestService>();
    }
    // Registrations go through static functions and would outlive this world, so each is taken
    // back for the next test. A key that a test has already unregistered is unregistered here
    // again.
    ~RunWorld() {
        for (const auto& [key, id] : IdentifierOfKey())
            TutorialHandlerTemplates::Unregister(key);
    }
    // Kept apart from the constructor so that a test can change the templates or start a log
    // capture before the chain exists. The component is owned by its scene object; chain is a
    // plain pointer to it.
    void BuildChain() {
        chain = &scene.Root("Tutorials").AddComponent<Location1TutorialsHandler>();
        container.Inject(*chain);
    }

    eng::test::SceneFixture scene;
    eng::di::Container container;
    std::shared_ptr<test::ChainJournal> journal = std::make_shared<test::ChainJournal>();
    std::shared_ptr<test::MemoryProgress> progress = std::make_shared<test::MemoryProgress>();
    std::shared_ptr<TutorialPassService> passes = std::make_shared<TutorialPassService>(progress);
    std::shared_ptr<TutorialsProvider> provider = std::make_shared<TutorialsProvider>();
    // Uses provider and the address of container, so both have to be declared above it; members
    // are initialised in declaration order.
    std::shared_ptr<TutorialService> tutorials =
        std::make_shared<TutorialService>(std::make_shared<EventBusesProvider>(), provider, &container);
    std::shared_ptr<LocationSaveHandler> saveHandler = std::make_shared<LocationSaveHandler>();
    std::shared_ptr<test::RecordingFeatures> features = std::make_shared<test::RecordingFeatures>(journal);
    std::shared_ptr<test::FakeQuests> quests = std::make_shared<test::FakeQuests>();
    Location1TutorialsHandler* chain = nullptr;
};

} // namespace

TEST(ChainRunTest, AFreshPlayerPassesTheWholeChainInOrderOneTutorialAtATime) {
    RunWorld world;
    world.BuildChain();
    world.saveHandler->WasLoaded().SetValue(true);
    // Forty frames leave room for 22 tutorials that each end on their first update. The count is
    // checked before every frame, so an overlap shows up when it happens and not just at the end.
    for (int frame = 0; frame < 40; ++frame) {
        EXPECT_LE(world.tutorials->ActiveTutorials().Count(), 1);
        world.scene.Frame();
    }
    const std::vector<std::string> chain{T::_InitialTutorial,  T::VN_T_1,
                                         T::_UpgradeHostel,    T::_ClaimAllQuests0,
                                         T::_InitialTutorial1, T::_BuildSawmill,
                                         T::BoardOpenTutorial, T::_UpgradeFireplace,
                                         T::_ClaimAllQuests,   T::VN_T_2,
                                         T::_UpgradeSawmill,   T::_ClaimAllQuests1,
                                         T::_BuildKitchen,     T::_BuildHostel2,
                                         T::_ClaimAllQuests2,  T::_DailyTaskTutorialTEMP,
                                         T::_UpgradeKitchen,   T::_ClaimAllQuests3,
                                         T::_ExtraEnergy,      T::_DailyTasksDescription,
                                         T::_FinishTutorial,   T::ExpeditionTutorial};
    // The stored records and the published list are compared separately, since either could lose
    // an entry, repeat one or change the order.
    EXPECT_EQ(world.progress->stored, chain);
    EXPECT_EQ(world.passes->PassedTutorials().Items(), chain);
    EXPECT_TRUE(world.tutorials->ActiveTutorials().Empty());
    // The one root left is the "Tutorials" object; every handler object has been destroyed with
    // its tutorial.
    EXPECT_TRUE(world.scene.scenes.ActiveScene().RootObjects().size() == 1u);
}

TEST(ChainRunTest, ALinkWithoutAHandlerYetLogsOneLineAndTheChainWaitsThere) {
    RunWorld world;
    // Removes just the registration; the provider still knows the address for t_1, so the start
    // fails at the handler.
    TutorialHandlerTemplates::Unregister("t_1");
    // Capturing begins before the chain is built, so messages from its construction count as well.
    eng::test::LogCapture log;
    world.BuildChain();
    world.saveHandler->WasLoaded().SetValue(true);
    // Several frames show that the failed start is not repeated, and logged, on each of them.
    world.scene.Frames(5);
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "'t_1'"));
    EXPECT_EQ(log.Errors(), 0u);
    // With no handler there is no mark, so no later link has a pass to react to.
    EXPECT_TRUE(world.progress->stored.empty());
}
