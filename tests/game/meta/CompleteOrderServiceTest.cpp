// The completion flight of an order card over the engine's tweens: a copy per loaded picture from
// the spawn area to its icon, the start delays, the ends of the curves, and the copies removed once
// the longest flight has landed.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/meta/flight/CompleteOrderService.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Floats at their lower bound; the configurations taken in turn.
class TurnRandom final : public IRandomService {
public:
    [[nodiscard]] int InitialSeed() const override { return 0; }
    float Value() override { return 0; }
    // Cycles through the range by a counter: with the bounds 0 and 2 the draws are 0, 1, 0 and so
    // on. The maximum must be greater than the minimum, or the remainder would be taken by zero.
    int Random(int minInclusive, int maxExclusive) override {
        return minInclusive + (_turn++ % (maxExclusive - minInclusive));
    }
    // The upper bound is ignored, so a position drawn between two bounds lands on the lower one
    // and a test can compute it exactly.
    float Random(float minInclusive, float) override { return minInclusive; }
    void UpdateSeed(int) override {}
    // The new service begins at turn 0 and does not share this one's counter.
    std::shared_ptr<IRandomService> CreateSubService() override { return std::make_shared<TurnRandom>(); }

private:
    // Counts the integer draws on this instance, whatever their bounds; the float overload leaves
    // it alone.
    int _turn = 0;
};

// Builds a flight that scales for as long as it moves and ends at full size. The curves keep the
// defaults of the config type.
FlyElementDynamicConfig Config(float flyDuration, float flyDelay, float scaleDelay) {
    FlyElementDynamicConfig config;
    config.flyDuration = flyDuration;
    config.flyDelay = flyDelay;
    config.scaleDuration = flyDuration;
    config.scaleDelay = scaleDelay;
    config.endScale = 1;
    return config;
}

// The scene a flight needs: a spawn area and an order widget with three items. Items 0 and 2 carry
// a picture, item 1 has only its icon root, so two copies are expected.
struct Card {
    explicit Card(eng::test::SceneFixture& scene) : root(scene.Root("Hud")) {
        spawnArea = &root.CreateChild("SpawnArea").AddComponent<eng::RectTransform>();
        spawnArea->SetSizeDelta({100, 40});
        // A position away from the origin makes the start point depend on the area's transform and
        // not on its rectangle alone.
        spawnArea->gameObject().transform().SetPosition({10, 20, 0});
        eng::GameObject& cardObject = root.CreateChild("Card");
        widget = &cardObject.AddComponent<WidgetOrderUIView>();
        for (int i = 0; i < 3; ++i) {
            eng::GameObject& item = cardObject.CreateChild("Item" + std::to_string(i));
            auto& view = item.AddComponent<WidgetOrderItemUIView>();
            eng::GameObject& icon = item.CreateChild("Icon");
            // The icons stand at x 300, 400 and 500, all at y 500. Since item 1 does not fly, the
            // first copy heads for 300 and the second for 500.
            icon.transform().SetPosition({300.f + 100.f * static_cast<float>(i), 500, 0});
            view.iconRoot = &icon.transform();
            if (i != 1) {
                eng::GameObject& picture = icon.CreateChild("Picture");
                picture.AddComponent<eng::Image>().SetSprite("fish");
                view.Wrapper = &picture;
            }
            widget->SpawnedElements.push_back(&view);
        }
    }
    // Lists the children of the spawn area that are still wanted. A child whose destruction has
    // been requested counts as gone even while it is still listed, so the result does not depend
    // on when the object is really removed.
    [[nodiscard]] std::vector<eng::GameObject*> Copies() const {
        std::vector<eng::GameObject*> copies;
        for (eng::GameObject* child : spawnArea->gameObject().Children())
            if (!child->DestroyRequested()) copies.push_back(child);
        return copies;
    }

    eng::GameObject& root;
    eng::RectTransform* spawnArea = nullptr;
    WidgetOrderUIView* widget = nullptr;
};

} // namespace

TEST(CompleteOrderServiceTest, TwoOfThreeItemsFlyAndTheCopiesGoOnceTheLongerFlightLands) {
    eng::test::SceneFixture scene;
    Card card(scene);
    // The turns hand the first copy the 0.5 s flight and the second the 1.0 s flight.
    CompleteOrderService service(std::make_shared<TurnRandom>(), {Config(0.5f, 0, 0), Config(1.0f, 0, 0)});
    auto flight = service.CompleteOrder(card.spawnArea, *card.widget, 0);
    // Taken before any frame runs, so the copies can be checked at their start and followed
    // through the flight.
    const auto copies = card.Copies();
    ASSERT_EQ(copies.size(), 2u) << "the item without a picture does not fly";
    EXPECT_EQ(copies[0]->GetComponent<eng::Image>()->Sprite(), "fish");
    EXPECT_FLOAT_EQ(copies[0]->transform().LocalScale().x, CompleteOrderService::StartScale);
    // The random service returns lower bounds, so the start is the rectangle's x and y corner,
    // carried from the area's local space into world space.
    const eng::Vector3 start = card.spawnArea->gameObject().transform().TransformPoint(
        {card.spawnArea->GetRect().x, card.spawnArea->GetRect().y, 0});
    EXPECT_FLOAT_EQ(copies[0]->transform().Position().x, start.x);
    EXPECT_FLOAT_EQ(copies[0]->transform().Position().y, start.y);

    scene.Frames(40); // 0.67 s: the first has landed, the second flies on
    EXPECT_FLOAT_EQ(copies[0]->transform().Position().x, 300);
    EXPECT_FLOAT_EQ(copies[0]->transform().Position().y, 500);
    // The second copy belongs to item 2, whose icon is at x 500; two thirds into its 1.0 s flight
    // it has not arrived.
    EXPECT_LT(copies[1]->transform().Position().x, 500);
    EXPECT_FALSE(flight.IsCompleted());

    // 70 frames in total are about 1.17 s, past the end of the 1.0 s flight.
    scene.Frames(30);
    EXPECT_TRUE(flight.IsCompletedSuccessfully());
    EXPECT_TRUE(card.Copies().empty()) << "the copies are destroyed";
}

TEST(CompleteOrderServiceTest, TheCallsDelayIsAddedToEachStartDelay) {
    eng::test::SceneFixture scene;
    Card card(scene);
    // Keeps only item 0, which has a picture, so there is exactly one copy to watch.
    card.widget->SpawnedElements.resize(1);
    // With the call's 0.1 s the movement starts at 0.2 + 0.1 = 0.3 s and the scaling at 0 + 0.1 =
    // 0.1 s.
    CompleteOrderService service(std::make_shared<TurnRandom>(), {Config(1.0f, 0.2f, 0)});
    auto flight = service.CompleteOrder(card.spawnArea, *card.widget, 0.1f);
    eng::GameObject* copy = card.Copies().at(0);
    const eng::Vector3 start = copy->transform().Position();
    scene.Frames(15); // 0.25 s: scaling since 0.1 s, still waiting to move until 0.3 s
    EXPECT_GT(copy->transform().LocalScale().x, CompleteOrderService::StartScale);
    EXPECT_FLOAT_EQ(copy->transform().Position().x, start.x);
    // 21 frames are 0.35 s, just past the 0.3 s at which the movement begins.
    scene.Frames(6);
    EXPECT_GT(copy->transform().Position().x, start.x);
    // Movement ends at 0.3 + 1.0 = 1.3 s; 101 frames are about 1.68 s.
    scene.Frames(80);
    EXPECT_TRUE(flight.IsCompletedSuccessfully());
}

TEST(CompleteOrderServiceTest, WithoutASpawnAreaNothingFlies) {
    eng::test::SceneFixture scene;
    Card card(scene);
    CompleteOrderService service(std::make_shared<TurnRandom>(), {Config(1.0f, 0, 0)});
    auto flight = service.CompleteOrder(nullptr, *card.widget, 0);
    // No frame is run before this check: a missing spawn area gives a task that is already
    // complete, not one that waits or fails.
    EXPECT_TRUE(flight.IsCompletedSuccessfully());
    EXPECT_TRUE(card.Copies().empty());
}

// Reads the real content, so changing the number of flights, the second scale curve or the first
// duration there means changing this test too.
TEST(CompleteOrderServiceTest, TheDesignersFlightsLoad) {
    eng::assets::AssetDatabase assets(eng::assets::AssetDatabase::DefaultContentRoot());
    const auto config = assets.Load<CompleteOrderFlightsConfig>(CompleteOrderFlightsConfig::Address);
    ASSERT_TRUE(config);
    ASSERT_EQ(config->flights.size(), 2u);
    EXPECT_EQ(config->flights[1].scaleCurve, eng::tween::Ease::InOutSine);
    // A curve that ends at 1 brings the copy fully to its icon's x; a smaller end value would
    // leave it short.
    EXPECT_FLOAT_EQ(config->flights[0].xCurve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(config->flights[0].flyDuration, 0.55f);
}

TEST(CompleteOrderServiceTest, TheContainersRandomServicePlacesTheCopies) {
    eng::test::SceneFixture scene;
    Card card(scene);
    eng::di::Container container;
    // Kept under its concrete type so the test can draw from the same counter afterwards. Two
    // copies use turns 0 and 1, so the next draw from 0 to 3 gives 2; with a different random
    // service in use it would give 0.
    auto random = std::make_shared<TurnRandom>();
    // The cast gives the pointer the interface type, which is the type the service's constructor
    // takes.
    container.BindInstance(std::static_pointer_cast<IRandomService>(random));
    container.Bind<CompleteOrderService>().As<ICompleteOrderService>().AsSingle().WithArguments(
        std::vector<FlyElementDynamicConfig>{Config(1.0f, 0, 0), Config(2.0f, 0, 0)});
    auto flight = container.Resolve<ICompleteOrderService>()->CompleteOrder(card.spawnArea, *card.widget, 0);
    ASSERT_EQ(card.Copies().size(), 2u);
    // Each copy took its configuration from the bound service: its third draw is the third turn.
    EXPECT_EQ(random->Random(0, 3), 2);
}
