// A scripted session on the real designer data of location-1, with the services composed by a
// container as the board installers bind them: the sawmill's generator produces until two of its
// elements are equal, the player merges them, the location's services are made again from the
// device storage, and the board, the timer and the energy are found as they were left.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/BoardGeneratorBehaviour.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/board/generators/GeneratorService.h"
#include "game/board/generators/TimerService.h"
#include "game/board/instructions/BoardDispatcher.h"
#include "game/board/instructions/BoardProcessor.h"
#include "game/board/instructions/Instruction.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/AlreadyViewedElements.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardConfigProvider.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "game/board/model/MergeElementsList.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/random/RandomService.h"
#include "game/foundation/time/DeltaTimeProvider.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

constexpr const char* SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
// Stands in for the energy buffer the colony's energy system keeps.
constexpr const char* EnergyKey = "test-energy-buffer";

// The assets, the storage and the scene belong to the fixture, while the services belong to the
// container, so StartLocation and StopLocation can run several times in one test. What a later
// start finds of an earlier one has gone through the storage.
class BoardPlayOnContentTest : public ::testing::Test {
protected:
    // The location's board services over the device storage, as the board installers bind them.
    void StartLocation() {
        // A new container for each start: no service object of an earlier session can be resolved
        // from it.
        container.emplace();
        auto& c = *container;
        auto location = ConfigLoader::Load<LocationConfig>(*assets, "location-1/LocationConfig");
        ASSERT_NE(location, nullptr);
        auto active = std::make_shared<ActiveBuildingsGUIDProvider>();
        // The board list may hold blank entries; they are skipped so that no empty key is
        // registered as an active building.
        for (const std::string& board : location->Boards())
            if (!board.empty()) active->AddKey(board);
        const LocationIdWrapper locationId(location->LocationId());
        c.BindInstance(assets);
        // The fixture's own storage is bound, not a fresh one, which is what lets a second start
        // read what the first one wrote.
        c.BindInstance(storage).As<eng::KeyValueStorage>();
        c.BindInstance(location);
        c.BindInstance(active).As<IActiveBuildingsGUIDProvider>();
        c.BindInstance(ConfigLoader::Load<GeneratorsList>(*assets, "common/catalogue/GeneratorsList"));
        c.Bind<DataManager>().As<IDataManager>().AsSingle();
        c.Bind<DeltaTimeProvider>().As<IDeltaTimeProvider>().AsSingle();
        c.BindInstance(std::make_shared<RandomService>(1)).As<IRandomService>();
        // The clock comes from the scene, which outlives the container, so stopping and starting
        // the services does not by itself move the device time.
        c.BindInstance(std::shared_ptr<const eng::Clock>(scene.t.app().ClockPtr()));
        c.Bind<EventBusesProvider>().As<IEventBusesProvider>().AsSingle();
        // One object stands behind both contracts: what is spent through the decrement service and
        // the energy shown by the provider belong to the same instance, and Frame() relies on that
        // when it settles the two.
        c.Bind<EnergyProvider>().As<IEnergyProvider, IEnergyDecrementService>().AsSingle();
        c.Bind<AlreadyViewedElements>()
            .As<IAlreadyViewedElements, IAlreadyViewedElementsWritable>()
            .AsSingle();
        c.Bind<BoardConfigProvider>().As<IBoardConfigProvider>().AsSingle();
        c.Bind<BoardService>().As<IBoardService, eng::di::IDisposable>().AsSingle().WithArguments(locationId);
        c.Bind<ElementsChainProvider>().As<IElementsChainProvider>().AsSingle();
        c.Bind<ElementsConfigLoader>().As<IElementsConfigProvider, eng::di::IDisposable>().AsSingle();
        // The view factory and the controller are the same dispatcher, so the instructions a test
        // applies reach the views it has opened.
        c.Bind<BoardDispatcher>()
            .As<IBoardViewFactory, IBoardController, IBoardEffectsController>()
            .AsSingle()
            .WithArguments(TemplateReference("board/BoardView"));
        c.Bind<BoardProcessor>().As<IInstructionsProcessor>().AsSingle();
        c.Bind<GeneratorService>().As<IGeneratorService>().AsSingle().WithArguments(locationId);
        c.Bind<TimerService>()
            .As<ITimerService, eng::di::ITickable, eng::di::IDisposable>()
            .AsSingle()
            .WithArguments(locationId);
        // Comes after the last binding, since a service created earlier could ask for a contract
        // that is not bound yet.
        c.CreateEagerServices();

        data = c.Resolve<IDataManager>();
        energy = c.Resolve<IEnergyProvider>();
        spent = c.Resolve<IEnergyDecrementService>();
        // On the first start the key is missing and the default of 10 applies. After a restart the
        // value written by Frame() is read instead, for example 7 after three generations.
        energy->ApplyEnergy(data->GetFloat(EnergyKey, 10));
        // The component is owned by its scene object, not by the container, so the fixture keeps a
        // plain pointer and StopLocation() has to destroy the object itself.
        generator = &scene.Root("sawmill board").AddComponent<BoardGeneratorBehaviour>();
        generator->Initialize(SawmillBoard, c.Resolve<ITimerService>(), c.Resolve<IBoardController>(), energy,
                              spent, c.Resolve<IInstructionsProcessor>(), c.Resolve<IBoardService>());
    }
    // The generator goes first, with a frame for its destruction to be carried out, because it
    // holds services of the container disposed after it. The generator, data, energy and spent
    // members keep their old values until the next StartLocation() sets them, so nothing may use
    // them in between.
    void StopLocation() {
        eng::Destroy(&generator->gameObject());
        scene.Frame();
        container->Dispose();
        container.reset();
    }

    // One frame of the location: the frame loop, the tickables, and the energy system's drain.
    void Frame() {
        scene.Frame();
        container->Tick();
        // Without spending there is nothing to settle, and the storage is left untouched.
        if (spent->DecrementBuffer().Value() == 0) return;
        // Has to be worked out before ResetDec() clears the buffer: with 10 in the provider and 1
        // in the buffer, 9 is left.
        const float left = energy->Value().Value() - spent->DecrementBuffer().Value();
        spent->ResetDec();
        // Written in the same frame the energy was spent, since the restart test drops whatever
        // has not reached the device by the time of the crash.
        data->SetFloat(EnergyKey, left, true);
        energy->ApplyEnergy(left);
    }
    // Drives a task to its end within 30 frames; a task that is already complete skips the loop.
    // The frame after the check lets Frame() settle energy spent in the task's last step. The
    // ASSERT macros need a function that returns void.
    void Run(eng::async::Task<> task) {
        for (int i = 0; i < 30 && !task.IsCompleted(); ++i)
            Frame();
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        Frame();
    }
    // Asks the service again at each call, so the result is the board as it stands now, and a
    // pointer taken earlier can be compared with a later one.
    [[nodiscard]] std::shared_ptr<const BoardConfigDto> Sawmill() {
        return container->Resolve<IBoardService>()->LoadBoard(SawmillBoard)->Value();
    }
    // A board that cannot be serialized gives an empty string. The text goes through the element
    // handler's settings, so two boards can be compared whole.
    [[nodiscard]] std::string Json() {
        const auto text =
            eng::json::Serialize(*Sawmill()->ToSerializable(), MergeElementSerializationHandler::Settings());
        return text ? text.Value() : std::string();
    }

    // Members are destroyed from the bottom up: the container goes before the storage, the assets
    // and the scene it was built on, and the log capture lasts longest.
    eng::test::LogCapture log;
    eng::test::SceneFixture scene;
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
    std::optional<eng::di::Container> container;
    std::shared_ptr<IDataManager> data;
    std::shared_ptr<IEnergyProvider> energy;
    std::shared_ptr<IEnergyDecrementService> spent;
    BoardGeneratorBehaviour* generator = nullptr;
};

} // namespace

TEST_F(BoardPlayOnContentTest, GeneratedElementsAreMergedAndEverythingIsThereAfterARestart) {
    StartLocation();
    const auto timer = container->Resolve<ITimerService>()->LoadTimer(SawmillBoard);
    ASSERT_NE(timer, nullptr);
    const int capacity = timer->CurrentCapacity().Value();
    ASSERT_EQ(capacity, 20) << "the sawmill's level 0";

    // Generate until two generated elements are equal.
    std::vector<int> generated;
    // Holds the newest cell first and its earlier twin second, which is also the source and the
    // target of the drop below.
    std::optional<std::pair<int, int>> pair;
    // Ten is also the energy the session starts with, at one per generation, so the loop cannot
    // ask for more than can be paid.
    while (!pair && generated.size() < 10) {
        // Taken before the generation and kept: the new element is found as the cell that is empty
        // here and filled in the board read afterwards.
        const auto before = Sawmill();
        Run(generator->GenerateNew());
        const auto after = Sawmill();
        int produced = -1;
        for (int cell = 0; cell < after->Columns() * after->Lines(); ++cell)
            if (!GetElement(*before, cell) && GetElement(*after, cell)) produced = cell;
        ASSERT_GE(produced, 0) << "generation " << generated.size() + 1 << " produced nothing";
        // At most one earlier element can match, because the loop ends at the first pair and all
        // elements before it differ from each other.
        for (int earlier : generated)
            if (GetElement(*after, earlier)->ElementId() == GetElement(*after, produced)->ElementId())
                pair = std::pair{produced, earlier};
        generated.push_back(produced);
    }
    ASSERT_TRUE(pair) << "ten generations without two equal elements";
    const int generations = static_cast<int>(generated.size());
    // Each generation takes one item from the capacity and one unit of energy: after three, 17
    // items and 7 energy are left.
    EXPECT_EQ(timer->CurrentCapacity().Value(), capacity - generations);
    EXPECT_FLOAT_EQ(energy->Value().Value(), 10.0f - static_cast<float>(generations));

    // The player drops the newest on its twin.
    const std::string twin = GetElement(*Sawmill(), pair->first)->ElementId();
    const auto chain = container->Resolve<IElementsChainProvider>()->FindChain(twin);
    ASSERT_NE(chain, nullptr);
    // The chain is in merge order, so two twins become the entry right after them. This needs a
    // twin that is not the last of its chain.
    const std::string merged = chain->ChainElements()[static_cast<size_t>(chain->IndexOf(twin)) + 1];
    const auto drop = container->Resolve<IInstructionsProcessor>()->CreateMoveInstructions(
        SawmillBoard, pair->first, pair->second);
    ASSERT_TRUE(drop);
    Run(container->Resolve<IBoardController>()->ApplyInstructions(*drop));
    ASSERT_EQ(GetElement(*Sawmill(), pair->first), nullptr);
    ASSERT_EQ(GetElement(*Sawmill(), pair->second)->ElementId(), merged);
    Frame();

    // The board text and the remaining wait are noted while the container is still there; after
    // StopLocation() there is no service left to ask.
    const std::string board = Json();
    const float rate = timer->CurrentRestoreRate().Value();
    // The crash comes after the disposal, so anything the services leave unflushed while stopping
    // is lost as well.
    StopLocation();
    storage->SimulateCrash(); // nothing that was not flushed survives
    StartLocation();

    EXPECT_EQ(Json(), board);
    EXPECT_EQ(GetElement(*Sawmill(), pair->second)->ElementId(), merged);
    // Loaded again from the new service; the earlier timer belongs to the session that was
    // stopped.
    const auto restored = container->Resolve<ITimerService>()->LoadTimer(SawmillBoard);
    EXPECT_EQ(restored->CurrentCapacity().Value(), capacity - generations);
    // The countdown since the timers were last written (the last generation) is all a crash can
    // lose: the device clock did not move, so the wait goes back by those few frames.
    EXPECT_GE(restored->CurrentRestoreRate().Value(), rate);
    // With 58.0 noted before the stop, for example, 58.0 to 58.5 is accepted.
    EXPECT_LE(restored->CurrentRestoreRate().Value(), rate + 0.5f);
    EXPECT_FLOAT_EQ(energy->Value().Value(), 10.0f - static_cast<float>(generations));
    // The new generator component has to report the restored capacity too, not just the timer
    // behind it.
    EXPECT_EQ(generator->AvailableItems(), capacity - generations);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(BoardPlayOnContentTest, ADropIsBuiltInItsTurnAfterTheCallsQueuedBeforeIt) {
    // This test opens a real board view, so its templates must be among the assets before
    // CreateBoardView() asks for them. The restart test opens no view and does without.
    BoardTemplates::Register(*assets);
    StartLocation();
    const auto controller = container->Resolve<IBoardController>();
    auto open = container->Resolve<IBoardViewFactory>()->CreateBoardView(SawmillBoard, {999, 999, 999});
    for (int i = 0; i < 30 && !open.IsCompleted(); ++i)
        Frame();
    ASSERT_TRUE(open.IsCompletedSuccessfully());
    auto* view = dynamic_cast<BoardBehaviour*>(open.Result());
    ASSERT_NE(view, nullptr);
    // The elements may appear on the view some frames after the view itself, and the drop needs
    // both of its cells filled there.
    for (int i = 0; i < 30 && !(view->ElementAt(17) && view->ElementAt(24)); ++i)
        Frame();
    // The test rests on these two being equal: a drop judged before the queued destroy would be a
    // merge, one judged after it a plain move.
    ASSERT_EQ(GetElement(*Sawmill(), 17)->ElementId(), "KVL_sawmill_lumbert_1");
    ASSERT_EQ(GetElement(*Sawmill(), 24)->ElementId(), "KVL_sawmill_lumbert_1");

    // A call that plays on the view for some frames, and one queued behind it that takes the
    // element the player is about to drop on.
    auto animated = std::make_shared<ElementAnimationParameters>();
    // The trigger gives the move an animation to play, so the call is still running when the next
    // ones arrive.
    animated->Triggers.emplace_back(ElementAnimationConstants::Triggers::produce_item);
    // Cells 19 and 10 play no part in the drop from 17 to 24, so this call only takes up time.
    auto move = std::make_shared<Instruction>(InstructionType::Move);
    move->SetBoardId(SawmillBoard)
        .SetSourceCellId(19)
        .SetTargetCellId(10)
        .SetElementAnimationParameters(animated);
    auto playing = controller->ApplyInstructions({move});
    ASSERT_FALSE(playing.IsCompleted());
    // Not waited for: the task has to be still queued when the pointer is released.
    auto taken = controller->ApplyInstructions(
        container->Resolve<IInstructionsProcessor>()->CreateDestroyInstructions(SawmillBoard, 24));

    eng::Vector2 from;
    eng::Vector2 to;
    ASSERT_TRUE(view->TryGetCellViewport(17, from));
    ASSERT_TRUE(view->TryGetCellViewport(24, to));
    // Pressing on cell 17 and releasing on cell 24 is the player's drop, given in viewport
    // coordinates as real input would be.
    view->OnPointerDown(from);
    view->OnPointerUp(to);
    // The view stays locked from the release until the drop has had its turn, so the lock tells
    // when all three calls are through.
    ASSERT_TRUE(view->IsLocked());
    for (int i = 0; i < 60 && view->IsLocked(); ++i)
        Frame();
    ASSERT_FALSE(view->IsLocked());
    // Both earlier calls are done by the time the drop is, which shows the order of the queue.
    EXPECT_TRUE(playing.IsCompletedSuccessfully());
    EXPECT_TRUE(taken.IsCompletedSuccessfully());
    EXPECT_EQ(GetElement(*Sawmill(), 17), nullptr);
    ASSERT_NE(GetElement(*Sawmill(), 24), nullptr);
    EXPECT_EQ(GetElement(*Sawmill(), 24)->ElementId(), "KVL_sawmill_lumbert_1")
        << "the drop onto a cell emptied before its turn is a move, not a merge";
    EXPECT_EQ(log.Errors(), 0u);
}
