/*
 * Checks when the element lookup completes, for content that arrives after a set number of frames.
 * Lookups made before the load ends wait for it, later ones complete at once, and disposing the
 * loader cancels those still waiting. Frames are advanced by hand through the test app, so each
 * step is exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/Task.h"
#include "game/board/model/ElementsConfigLoader.h"
#include "tests/support/TestApp.h"

using namespace game;

namespace {

std::shared_ptr<eng::assets::AssetDatabase> Content(int latencyFrames) {
    auto assets = std::make_shared<eng::assets::AssetDatabase>();
    assets->SetLatencyFrames(latencyFrames);
    return assets;
}

} // namespace

TEST(ElementsConfigLoaderTest, AskingBeforeTheLoadEndsCompletesWhenItEnds) {
    eng::test::TestApp app;
    ElementsConfigLoader loader(Content(2));
    auto early = loader.GetElementConfig("KVL_sawmill_lumbert_1");
    EXPECT_FALSE(early.IsCompleted());
    // With a latency of 2 the first frame must leave the lookup open and the second must complete
    // it.
    app.Frame();
    EXPECT_FALSE(early.IsCompleted());
    app.Frame();
    ASSERT_TRUE(early.IsCompletedSuccessfully());
    ASSERT_NE(early.Result(), nullptr);
    EXPECT_EQ(early.Result()->ID(), "KVL_sawmill_lumbert_1");
    EXPECT_TRUE(loader.IsLoaded());

    auto late = loader.GetElementConfig("KVL_sawmill_lumbert_2");
    ASSERT_TRUE(late.IsCompletedSuccessfully()) << "at once once loaded";
    EXPECT_EQ(late.Result()->ElementId, "sawmill_lumbert_2");
    auto unknown = loader.GetElementConfig("KVL_nothing");
    ASSERT_TRUE(unknown.IsCompletedSuccessfully());
    // An unknown id is a successful lookup with a null result, not a failure, so callers have to
    // check the pointer.
    EXPECT_EQ(unknown.Result(), nullptr);
}

TEST(ElementsConfigLoaderTest, DisposingBeforeTheLoadEndsCancelsTheWaits) {
    eng::test::TestApp app;
    auto loader = std::make_unique<ElementsConfigLoader>(Content(3));
    auto waiting = loader->GetElementConfig("KVL_sawmill_lumbert_1");
    loader->Dispose();
    EXPECT_TRUE(waiting.IsCanceled());
    // The loader is destroyed after one frame less than none has run, so its load is still under
    // way.
    loader.reset();
    app.Frames(4); // the load it had started does not run against the destroyed loader
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST(ElementsConfigLoaderTest, WithoutLatencyTheElementsAreThereAtOnce) {
    // No test app is needed here, as no frame has to pass.
    ElementsConfigLoader loader(Content(0));
    EXPECT_TRUE(loader.IsLoaded());
    EXPECT_FALSE(loader.Elements().empty());
}
