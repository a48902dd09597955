// The board's services take their dependencies from a container as the board installer will bind
// them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/AlreadyViewedElements.h"
#include "game/board/model/BoardConfigProvider.h"
#include "game/board/model/BoardService.h"
#include "game/board/model/ElementsChainProvider.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "game/board/model/GemService.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/data/DataManager.h"
#include "tests/game/board/BoardFakes.h"
#include "tests/support/TestApp.h"

using namespace game;

// Binds the services, loads the non-empty boards of one location and counts the writes under each
// board's storage key. The storage and the location are created outside the inner block, so they
// can still be read once the container is gone.
TEST(BoardServicesInjectionTest, TheServicesResolveAndTheBoardsOfTheActiveBuildingsLoad) {
    eng::test::TestApp app;
    auto assets = std::make_shared<eng::assets::AssetDatabase>();
    // Zero latency lets content be used right after it is asked for; this test runs no frames.
    assets->SetLatencyFrames(0);
    auto location = ConfigLoader::Load<LocationConfig>(*assets, "location-1/LocationConfig");
    ASSERT_NE(location, nullptr);
    auto storage = std::make_shared<game::test::CountingStorage>();
    auto active = std::make_shared<ActiveBuildingsGUIDProvider>();
    // The provider gets the same names that the loading loop below goes through; an empty entry is
    // skipped in both places.
    for (const std::string& board : location->Boards())
        if (!board.empty()) active->AddKey(board);

    {
        // The container gets a block of its own so that it is disposed before the last checks on
        // the storage.
        eng::di::Container container;
        container.BindInstance(assets);
        container.BindInstance(storage).As<eng::KeyValueStorage>();
        container.BindInstance(location);
        container.BindInstance(active).As<IActiveBuildingsGUIDProvider>();
        container.Bind<DataManager>().As<IDataManager>().AsSingle();
        // One instance stands behind both interfaces, so what is recorded through the writable one
        // below shows up through the reading one.
        container.Bind<AlreadyViewedElements>()
            .As<IAlreadyViewedElements, IAlreadyViewedElementsWritable>()
            .AsSingle();
        container.Bind<BoardConfigProvider>().As<IBoardConfigProvider>().AsSingle();
        // Bound as IDisposable as well, so that disposing the container reaches the service and
        // its pending board.
        container.Bind<BoardService>().As<IBoardService, eng::di::IDisposable>().AsSingle().WithArguments(
            LocationIdWrapper(location->LocationId()));
        container.Bind<ElementsChainProvider>().As<IElementsChainProvider>().AsSingle();
        container.Bind<ElementsConfigLoader>().As<IElementsConfigProvider, eng::di::IDisposable>().AsSingle();
        container.Bind<GemService>().As<IGemService>().AsSingle();
        container.CreateEagerServices();

        const auto boards = container.Resolve<IBoardService>();
        for (const std::string& board : location->Boards()) {
            if (board.empty()) continue;
            ASSERT_NE(boards->LoadBoard(board), nullptr) << board;
            // Loading a board with nothing saved yet writes its start state, so one write per key
            // is the baseline for the count after disposal.
            EXPECT_EQ(storage->Writes(BoardService::StorageKey("location-1", board)), 1) << board;
        }
        EXPECT_NE(container.Resolve<IElementsChainProvider>()->FindChain("KVL_sawmill_lumbert_1"), nullptr);
        EXPECT_EQ(container.Resolve<IGemService>()->Gems().Value(), 100);
        container.Resolve<IAlreadyViewedElementsWritable>()->OpenedElementsForBoard(
            *location->Boards().rbegin(), "KVL_sawmill_lumbert_1");
        EXPECT_EQ(container.Resolve<IAlreadyViewedElements>()->OpenedElementsForLocation("").size(), 1u);

        const auto board = *location->Boards().rbegin();
        auto changed = boards->LoadBoard(board)->Value()->ToSerializable();
        changed->Level = 2;
        // The update stays pending until disposal, which takes this board's key from one write to
        // two.
        boards->UpdateBoard(changed);
    } // disposing the container writes the pending board
    const auto key = BoardService::StorageKey("location-1", *location->Boards().rbegin());
    EXPECT_EQ(storage->Writes(key), 2);
    // The check searches the stored text itself, so it covers what was written and not a board
    // still held in memory.
    EXPECT_NE(storage->GetString(key).find(R"("Level":2)"), std::string::npos);
}
