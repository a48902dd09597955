// The colonist status marks, the workplace progress and result marks, the temperature marker and
// the frost overlay, over a location entity world.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <utility>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/ui/indicators/world/ColonistStatusesController.h"
#include "game/ui/indicators/world/CompleteManufactureUIController.h"
#include "game/ui/indicators/world/FrozenScreenController.h"
#include "game/ui/indicators/world/LocationTemperatureUIController.h"
#include "game/ui/indicators/world/ManufactureProgressUIController.h"
#include "game/ui/indicators/world/ResourceProcessorsProvider.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"
#include "tests/support/LogCapture.h"

namespace game {
namespace {

using test::IndicatorWorld;

// The transform is borrowed from an object of the scene, not owned. Tests declare their vector of
// these views after the world, so the views are released before the scene that holds the anchors.
class AnchoredColonist final : public IColonist {
public:
    explicit AnchoredColonist(eng::Transform& anchor) : _anchor(&anchor) {}
    [[nodiscard]] eng::Transform* GetStatusIndicatorsPositions() const override { return _anchor; }

private:
    eng::Transform* _anchor;
};

// The visible flag starts true and these tests never change it, so a mark that hides or goes does
// so for another reason: the ready list, an empty product or the end of an animation. The anchor
// is borrowed from the scene, as with the colonist's view.
class AnchoredManufacture final : public IManufactureView {
public:
    explicit AnchoredManufacture(eng::Transform& anchor) : _anchor(&anchor) {}
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& IsVisible() override { return _visible; }
    [[nodiscard]] eng::Transform* IndicatorTransform() const override { return _anchor; }

private:
    eng::Transform* _anchor;
    eng::rx::ReactiveProperty<bool> _visible{true};
};

// Keeps the two linked entities, because marks are looked up by the stats entity and the flags are
// set on the status entity. The colonist entity itself is not kept; a test that needs it finds it
// again by id.
struct Colonist {
    ColonistsStatsEntity* stats;
    ColonistsStatusEntity* status;
};

// Builds one colonist as three entities joined by a number: the colonist carries it as its own id,
// while stats and status carry it as a link. The id must therefore differ for each colonist of a
// world. Views are appended in creation order, so views[0] is the anchor of the first colonist
// made. Eating and sleeping are left unset for the test to choose.
Colonist MakeColonist(IndicatorWorld& w, int64_t id, float satiety, eng::Vector3 at,
                      std::vector<std::shared_ptr<AnchoredColonist>>& views) {
    ColonistsEntity& colonist = *w.world.c.colonists.CreateEntity();
    colonist.Replace<IdComponent>(id);
    eng::GameObject& anchor = w.world.scene.Root("Colonist");
    anchor.transform().SetPosition(at);
    // The entity and the caller's vector share one view object, which lets a test move the anchor
    // later without going through the entity.
    views.push_back(std::make_shared<AnchoredColonist>(anchor.transform()));
    colonist.Replace<ColonistComponent>(views.back());
    ColonistsStatsEntity& stats = *w.world.c.colonistsStats.CreateEntity();
    stats.Replace<LinkedColonistIdComponent>(id);
    stats.Replace<SatietyComponent>(satiety);
    ColonistsStatusEntity& status = *w.world.c.colonistsStatus.CreateEntity();
    status.Replace<LinkedColonistIdComponent>(id);
    return {&stats, &status};
}

TEST(SettlementMarksTest, ColonistHungerAndFrozenSignsFollowTheirRules) {
    // The rows sit on the edges of the rules. Satiety 0.5 is already hungry; 0.51 would not be,
    // but eating shows the sign anyway; 0.2 is hungry, but sleep hides the sign. A temperature of
    // -30 already counts as frozen and -29.9 does not.
    struct Case {
        float satiety;
        bool eating;
        bool sleeping;
        float temperature;
        bool hunger;
        bool frozen;
    };
    for (const Case c :
         {Case{0.5f, false, false, 0, true, false}, Case{0.51f, true, false, 0, true, false},
          Case{0.2f, false, true, -30, false, true}, Case{0.9f, false, false, -29.9f, false, false}}) {
        // Each row gets a new world, so neither a mark nor a flag from the row before can affect
        // it.
        IndicatorWorld w;
        std::vector<std::shared_ptr<AnchoredColonist>> views;
        const Colonist colonist = MakeColonist(w, 7, c.satiety, {540, 960, 0}, views);
        colonist.status->Set<EatingStatusComponent>(c.eating);
        colonist.status->Set<SleepingStatusComponent>(c.sleeping);
        auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
        w.world.Location()->Replace<Temperature>(c.temperature);
        w.Frame();
        // Marks are found by the stats entity, not by the colonist or its status. The assertion
        // after this ends the test before a null mark could be dereferenced.
        ColonistStatusesIndicatorUIView* mark = controller.MarkOf(colonist.stats);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->_hunger->ActiveSelf(), c.hunger) << c.satiety << c.eating << c.sleeping;
        EXPECT_EQ(mark->_frozen->ActiveSelf(), c.frozen) << c.temperature;
        // The bar follows eating alone. The first row is hungry with the bar off, the second shows
        // the hunger sign and the bar together.
        EXPECT_EQ(mark->_hungerBar->ActiveSelf(), c.eating);
    }
}

TEST(SettlementMarksTest, SignsComeAndGoFromFrameToFrameAsTheColdAndTheColonistChange) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    const Colonist colonist = MakeColonist(w, 4, 0.3f, {540, 960, 0}, views);
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    w.world.Location()->Replace<Temperature>(0.0f);
    w.Frame();
    // This pointer is fetched once and read after every later frame, so the test also relies on
    // the controller keeping the same view for a colonist whose state changes.
    ColonistStatusesIndicatorUIView* mark = controller.MarkOf(colonist.stats);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->_hunger->ActiveSelf());
    EXPECT_FALSE(mark->_frozen->ActiveSelf());
    struct Step {
        float temperature;
        bool sleeping;
        bool frozen;
        bool hunger;
    };
    // Each step changes one input and leaves the other. Cold falls to -31 and the frozen sign
    // joins the hunger sign; sleep then hides hunger but not frozen; warming to -10 clears frozen;
    // waking brings hunger back, since satiety has been 0.3 all along.
    for (const Step step : {Step{-31, false, true, true}, Step{-31, true, true, false},
                            Step{-10, true, false, false}, Step{-10, false, false, true}}) {
        w.world.Location()->Replace<Temperature>(step.temperature);
        colonist.status->Set<SleepingStatusComponent>(step.sleeping);
        w.Frame();
        EXPECT_EQ(mark->_frozen->ActiveSelf(), step.frozen) << step.temperature;
        EXPECT_EQ(mark->_hunger->ActiveSelf(), step.hunger) << step.sleeping;
    }
}

TEST(SettlementMarksTest, EatingColonistsBarFollowsSatietyWithOneRefreshAndStopsWhenEatingEnds) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    const Colonist colonist = MakeColonist(w, 3, 0.3f, {540, 960, 0}, views);
    colonist.status->Set<EatingStatusComponent>(true);
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    // Several frames of unbroken eating pass before the check, so the refresh has to be still
    // running after them and not merely have started on the first.
    for (int i = 0; i < 5; ++i)
        w.Frame();
    ColonistStatusesIndicatorUIView* mark = controller.MarkOf(colonist.stats);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->BarRefreshing());
    // The new satiety has one frame to reach the slider. The tolerance of 0.01 allows a small
    // difference in the bar, yet is far too tight for the old value of 0.3 to pass.
    colonist.stats->Replace<SatietyComponent>(0.8f);
    w.Frame();
    EXPECT_NEAR(mark->HungerBarSlider()->Value(), 0.8f, 0.01f);
    // One frame after eating ends, two separate things must have happened: the refresh has stopped
    // and the bar object is switched off. Checking the bar alone would not notice a refresh
    // running on behind a hidden object.
    colonist.status->Set<EatingStatusComponent>(false);
    w.Frame();
    EXPECT_FALSE(mark->BarRefreshing());
    EXPECT_FALSE(mark->_hungerBar->ActiveSelf());
}

TEST(SettlementMarksTest, NearerColonistsMarkIsDrawnOnTopAndColonistThatLeavesLosesIt) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    // With the world's starting camera the smaller z is nearer, so -20 lies in front of 40. A
    // later sibling is drawn over an earlier one, which is why the nearer mark is expected to have
    // the greater index. Satiety 1 shows no hunger, yet the colonist still has a mark.
    const Colonist near = MakeColonist(w, 1, 1, {300, 900, -20}, views);
    const Colonist far = MakeColonist(w, 2, 1, {320, 900, 40}, views);
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    w.Frame();
    ColonistStatusesIndicatorUIView* nearMark = controller.MarkOf(near.stats);
    ColonistStatusesIndicatorUIView* farMark = controller.MarkOf(far.stats);
    ASSERT_TRUE(nearMark && farMark);
    EXPECT_GT(nearMark->gameObject().SiblingIndex(), farMark->gameObject().SiblingIndex());
    // They pass each other.
    views[0]->GetStatusIndicatorsPositions()->SetPosition({300, 900, 80});
    w.Frame();
    EXPECT_LT(nearMark->gameObject().SiblingIndex(), farMark->gameObject().SiblingIndex());
    // Seen from the other side, with nobody moving, the order turns round too.
    w.worldCamera->transform().SetPosition({540, 960, 200});
    w.worldCamera->transform().SetRotation(eng::Quaternion::Euler(0, 180, 0));
    w.Frame();
    EXPECT_GT(nearMark->gameObject().SiblingIndex(), farMark->gameObject().SiblingIndex());
    // Moved among its siblings by someone else, a mark is put back and still follows its colonist.
    nearMark->gameObject().SetSiblingIndex(0);
    // From the camera at z 200 the distances become 110 and 170, so the depth order is the same as
    // a frame ago. Comparing the new order with the last one would find nothing to do; the mark
    // returns to its place only if its real sibling index is taken into account.
    views[0]->GetStatusIndicatorsPositions()->SetPosition({310, 900, 90});
    views[1]->GetStatusIndicatorsPositions()->SetPosition({330, 900, 30});
    w.Frame();
    EXPECT_GT(nearMark->gameObject().SiblingIndex(), farMark->gameObject().SiblingIndex());
    // The expected point comes from the first colonist's own anchor, so the check fails if
    // reordering the siblings makes a mark follow a different colonist.
    const eng::Vector3 expected = WorldIndicatorFrame::ScreenPoint(
        *w.worldCamera, *w.uiCamera, views[0]->GetStatusIndicatorsPositions()->Position());
    EXPECT_NEAR(nearMark->transform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(nearMark->transform().Position().y, expected.y, 1e-3f);

    // Only the colonist entity is destroyed. Its stats and status entities live on with link 2, so
    // a mark must not outlast its colonist just because its stats entity still exists.
    GetEntityWithId(w.world.c.colonists, 2)->Destroy();
    w.Frame();
    EXPECT_EQ(controller.MarksCount(), 1u);
}

TEST(SettlementMarksTest, ACrowdPassingEachOtherIsDrawnFarthestFirstAndThoseAtOneDepthKeepTheirOrder) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    std::vector<Colonist> crowd;
    // The fixed seed gives the same draws on each run with the same standard library, so a failure
    // at a given frame can be repeated. The results of uniform_int_distribution may differ between
    // library implementations, so no expectation here names a particular order.
    std::mt19937 draw(5);
    // A few rows at fixed depths, so that many marks stand at one depth.
    const float rows[] = {-20, 0, 0.5f, 10, 40};
    // Both ends of this distribution are included, hence the minus one: with five rows it yields
    // indexes 0 to 4.
    std::uniform_int_distribution<size_t> row(0, std::size(rows) - 1);
    // Forty colonists over five rows put at least eight of them in some row, so equal depths are
    // certain whatever the draws. Ids run from 1, while crowd and views both use index i for the
    // same colonist, which the lambdas below depend on.
    for (int i = 0; i < 40; ++i)
        crowd.push_back(
            MakeColonist(w, i + 1, 1, {200.0f + 10.0f * static_cast<float>(i), 900, rows[row(draw)]}, views));
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    w.Frame();
    // The marks as drawn, with each one's colonist.
    const auto drawn = [&] {
        // Walks the canvas in sibling order, which is drawing order, and names each child by
        // comparing addresses with the mark of every colonist. A child that is nobody's mark is
        // left out. It needs a mark for each colonist, so a frame has to run before its first
        // call.
        std::vector<std::pair<const eng::GameObject*, size_t>> marks;
        const eng::GameObject& canvas = controller.gameObject();
        for (size_t child = 0; child < canvas.ChildCount(); ++child)
            for (size_t i = 0; i < crowd.size(); ++i)
                if (&canvas.Child(child) == &controller.MarkOf(crowd[i].stats)->gameObject())
                    marks.emplace_back(&canvas.Child(child), i);
        return marks;
    };
    // Plain z serves as depth here because this test never moves or turns the camera.
    const auto depthOf = [&](size_t i) { return views[i]->GetStatusIndicatorsPositions()->Position().z; };
    for (int frame = 0; frame < 12; ++frame) {
        // The order on screen is taken before anyone moves, because it decides the ties: marks
        // that end at one depth must keep the order they had in the previous frame, not the order
        // in which the colonists were created.
        auto expected = drawn();
        ASSERT_EQ(expected.size(), crowd.size());
        // Some of them step to another row (the second frame: nobody moves).
        if (frame != 1)
            for (size_t i = 0; i < crowd.size(); ++i)
                if (draw() % 3 == 0) {
                    eng::Transform& anchor = *views[i]->GetStatusIndicatorsPositions();
                    anchor.SetPosition({anchor.Position().x, 900, rows[row(draw)]});
                }
        // Farthest first, with ties left alone. If A and B stand at 10 and C at 40, the order A,
        // B, C becomes C, A, B. An unstable sort could give C, B, A, and the comparison below
        // would then reject a correct screen.
        std::stable_sort(expected.begin(), expected.end(),
                         [&](const auto& a, const auto& b) { return depthOf(a.second) > depthOf(b.second); });
        w.Frame();
        // The pairs hold the mark's object as well as the colonist's index, so this also fails
        // when a mark is made anew or handed to another colonist between frames.
        EXPECT_EQ(drawn(), expected) << "frame " << frame;
    }
}

TEST(SettlementMarksTest, ColonistsWhoseStatusesAreLinkedAnewShowTheirNewStatus) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    // Both colonists have satiety 1, so the hunger sign can come from eating alone and moves only
    // if the status link is read again.
    const Colonist eater = MakeColonist(w, 1, 1, {300, 900, 0}, views);
    const Colonist idle = MakeColonist(w, 2, 1, {500, 900, 0}, views);
    eater.status->Set<EatingStatusComponent>(true);
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    w.Frame();
    // The second frame passes with nothing changed, so the marks are settled before the links are
    // swapped.
    w.Frame();
    ColonistStatusesIndicatorUIView* eaterMark = controller.MarkOf(eater.stats);
    ColonistStatusesIndicatorUIView* idleMark = controller.MarkOf(idle.stats);
    ASSERT_TRUE(eaterMark && idleMark);
    ASSERT_TRUE(eaterMark->_hunger->ActiveSelf());
    // The two status entities change hands: no entity comes or goes, and neither flag changes.
    eater.status->Replace<LinkedColonistIdComponent>(int64_t{99});
    idle.status->Replace<LinkedColonistIdComponent>(int64_t{1});
    eater.status->Replace<LinkedColonistIdComponent>(int64_t{2});
    w.Frame();
    // Both marks were fetched before the swap. Each stays with its stats entity, and what it shows
    // now comes from the other status entity.
    EXPECT_FALSE(eaterMark->_hunger->ActiveSelf());
    EXPECT_FALSE(eaterMark->_hungerBar->ActiveSelf());
    EXPECT_TRUE(idleMark->_hunger->ActiveSelf());
    EXPECT_TRUE(idleMark->_hungerBar->ActiveSelf());
}

TEST(SettlementMarksTest, MarksFollowTheirColonistsFromFrameToFrameAndALaterColonistGetsOne) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    const Colonist first = MakeColonist(w, 1, 1, {300, 900, 0}, views);
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    w.Frame();
    ColonistStatusesIndicatorUIView* mark = controller.MarkOf(first.stats);
    ASSERT_NE(mark, nullptr);
    const eng::Vector3 before = mark->transform().Position();
    views[0]->GetStatusIndicatorsPositions()->SetPosition({400, 900, 0});
    // The move and the drop in satiety reach the controller in the same frame, and both must show:
    // 0.4 lies below the hunger limit, so a mark that had no sign gains one while it is being
    // moved.
    first.stats->Replace<SatietyComponent>(0.4f);
    w.Frame();
    EXPECT_NE(mark->transform().Position(), before) << "the mark walks with its colonist";
    EXPECT_TRUE(mark->_hunger->ActiveSelf());

    // This colonist is created after the controller has already run, so it tests that the
    // controller takes in new entities and does not only list those present at its start.
    const Colonist later = MakeColonist(w, 2, 1, {500, 900, 0}, views);
    w.Frame();
    EXPECT_NE(controller.MarkOf(later.stats), nullptr);
    EXPECT_EQ(controller.MarksCount(), 2u);
}

TEST(SettlementMarksTest, AMarkFollowsItsAnchorWhenOnlyTheColonistsBodyMoves) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredColonist>> views;
    const Colonist colonist = MakeColonist(w, 1, 1, {300, 900, 0}, views);
    eng::Transform& anchor = *views[0]->GetStatusIndicatorsPositions();
    eng::GameObject& body = w.world.scene.Root("Body");
    body.transform().SetPosition({300, 850, 0});
    // From here the anchor's world position depends on the body, and nothing writes to the anchor
    // again. A controller that looked only for changes made to the anchor's own transform would
    // leave the mark behind.
    anchor.SetParent(&body.transform());
    auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
    w.Frame();
    w.Frame();
    ColonistStatusesIndicatorUIView* mark = controller.MarkOf(colonist.stats);
    ASSERT_NE(mark, nullptr);
    // The work animation rocks the body; a walk moves it.
    struct Step {
        eng::Quaternion rotation;
        eng::Vector3 at;
    };
    // The first two steps keep the body in place and only turn it, so the anchor moves by rotation
    // alone. The third keeps the rotation and changes the position.
    for (const Step step : {Step{eng::Quaternion::Euler(0, 0, 12), {300, 850, 0}},
                            Step{eng::Quaternion::Euler(0, 0, -12), {300, 850, 0}},
                            Step{eng::Quaternion::Euler(0, 0, -12), {420, 800, 10}}}) {
        body.transform().SetRotation(step.rotation);
        body.transform().SetPosition(step.at);
        w.Frame();
        const eng::Vector3 expected =
            WorldIndicatorFrame::ScreenPoint(*w.worldCamera, *w.uiCamera, anchor.Position());
        EXPECT_NEAR(mark->transform().Position().x, expected.x, 1e-3f) << step.at.x;
        EXPECT_NEAR(mark->transform().Position().y, expected.y, 1e-3f) << step.at.x;
    }
}

TEST(SettlementMarksTest, AStillColonistsMarkIsPlacedAgainWhenTheCamerasOrTheCanvasMove) {
    struct Case {
        const char* change;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        // What they change must therefore come in as the world or the canvas argument, or be
        // global like the screen size.
        void (*apply)(IndicatorWorld& w, eng::Transform& canvas);
    };
    const Case cases[] = {
        {"the camera moves",
         [](IndicatorWorld& w, eng::Transform&) {
             w.worldCamera->transform().SetPosition({600, 1000, -100});
         }},
        {"the camera zooms",
         [](IndicatorWorld& w, eng::Transform&) { w.worldCamera->SetOrthographicSize(480); }},
        {"the window is resized", [](IndicatorWorld&, eng::Transform&) { eng::Screen::SetSize(720, 1600); }},
        {"the canvas moves",
         [](IndicatorWorld&, eng::Transform& canvas) {
             // Here neither a camera nor the colonist changes, so the expected point is the one
             // from before. The mark, being below the canvas, is carried off by 30 and -50 and has
             // to be set back.
             canvas.SetPosition({30, -50, 0});
         }},
    };
    for (const Case& c : cases) {
        IndicatorWorld w;
        std::vector<std::shared_ptr<AnchoredColonist>> views;
        const Colonist colonist = MakeColonist(w, 1, 1, {300, 900, 0}, views);
        auto& controller = w.Add<ColonistStatusesController>(WorldIndicatorTemplates::ColonistStatus);
        // The second frame finds everything as it was.
        w.Frame();
        w.Frame();
        ColonistStatusesIndicatorUIView* mark = controller.MarkOf(colonist.stats);
        ASSERT_NE(mark, nullptr);
        c.apply(w, controller.transform());
        w.Frame();
        const eng::Vector3 at = mark->transform().Position();
        const eng::Vector3 expected = WorldIndicatorFrame::ScreenPoint(
            *w.worldCamera, *w.uiCamera, views[0]->GetStatusIndicatorsPositions()->Position());
        EXPECT_NEAR(at.x, expected.x, 1e-3f) << c.change;
        EXPECT_NEAR(at.y, expected.y, 1e-3f) << c.change;
        // The screen size is shared by the whole process, so it is restored after each case or the
        // resized window would reach later cases and tests. The one assertion that can leave early
        // stands before the change, so this line is reached whenever the size was altered.
        eng::Screen::SetSize(eng::Screen::DefaultWidth, eng::Screen::DefaultHeight);
    }
}

// The id is kept beside the entity because processors and the ready list refer to a manufacturer
// by number, not by pointer.
struct Workplace {
    ResourceManufacturerEntity* manufacturer;
    int64_t id;
};

Workplace MakeWorkplace(IndicatorWorld& w, const std::string& key,
                        std::vector<std::shared_ptr<AnchoredManufacture>>& views) {
    ResourceManufacturerEntity& manufacturer = *w.world.c.resourceManufacturer.CreateEntity();
    // The id comes from the number of views already made: 9000 for the first workplace, 9001 for
    // the next. Ids are unique only while all workplaces of a world share one vector, and the size
    // has to be read before the new view is added.
    const int64_t id = 9000 + static_cast<int64_t>(views.size());
    manufacturer.Replace<IdComponent>(id);
    manufacturer.Replace<KeyComponent>(key);
    eng::GameObject& anchor = w.world.scene.Root("Workplace " + key);
    anchor.transform().SetPosition({400, 700, 0});
    views.push_back(std::make_shared<AnchoredManufacture>(anchor.transform()));
    manufacturer.Replace<ManufactureView>(views.back());
    return {&manufacturer, id};
}

// The new processor knows its manufacturer's id and nothing else. Progress and product are left
// out, so a test can also cover a processor that has neither.
ResourceProcessorEntity& MakeProcessor(IndicatorWorld& w, int64_t manufacturer) {
    ResourceProcessorEntity& processor = *w.world.c.resourceProcessor.CreateEntity();
    processor.Replace<ManufacturerSourceComponent>(manufacturer);
    return processor;
}

TEST(SettlementMarksTest, ProcessorMadeForAListedManufacturerIsShownAtOnce) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredManufacture>> views;
    const Workplace workplace = MakeWorkplace(w, "saw-1", views);
    ResourceProcessorEntity& first = MakeProcessor(w, workplace.id);
    auto provider = std::make_shared<ResourceProcessorsProvider>(w.world.ecs, w.world.readyManufactures);
    provider->Initialize();
    // The first processor existed before its manufacturer was listed, so this call has to find
    // processors already there. The second one, made below, covers the opposite order. No frame
    // runs in this test, so the provider must react within the calls themselves.
    w.world.readyManufactures->MarkAsReady(workplace.id);
    EXPECT_EQ(provider->ProcessorEntities().Count(), 1);
    ResourceProcessorEntity& second = MakeProcessor(w, workplace.id);
    EXPECT_TRUE(provider->ProcessorEntities().Contains(&second)) << "made while its manufacturer is listed";
    second.Destroy();
    EXPECT_FALSE(provider->ProcessorEntities().Contains(&second));
    // The first processor is still alive here. It leaves the set because its manufacturer is no
    // longer listed, whereas the second left by being destroyed.
    w.world.readyManufactures->MarkAsNotReady(workplace.id);
    EXPECT_FALSE(provider->ProcessorEntities().Contains(&first));
    provider->Dispose();
}

TEST(SettlementMarksTest, ProgressMarkFillsWithTheCycleAndShowsItsSecondElementOnlyWhileItRuns) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredManufacture>> views;
    const Workplace workplace = MakeWorkplace(w, "saw-1", views);
    ResourceProcessorEntity& processor = MakeProcessor(w, workplace.id);
    auto provider = std::make_shared<ResourceProcessorsProvider>(w.world.ecs, w.world.readyManufactures);
    provider->Initialize();
    // The provider is bound under its interface before the controller is added, so the interface
    // can already be resolved when the controller joins the world.
    w.world.Bind<ResourceProcessorsProvider, IResourceProcessorsProvider>(provider);
    w.world.readyManufactures->MarkAsReady(workplace.id);
    auto& controller = w.Add<ManufactureProgressUIController>(WorldIndicatorTemplates::ManufactureProgress);
    struct Case {
        float factor;
        bool affected;
    };
    // Any progress above 0 shows the second element, even 0.01. The last row returns to 0 after
    // 0.6, so the element must also be switched off again on a mark that has shown it.
    for (const Case c : {Case{0, false}, Case{0.01f, true}, Case{0.6f, true}, Case{0, false}}) {
        processor.Replace<ReadyFactorComponent>(c.factor);
        processor.Replace<ResourceOutComponent>(std::string("gr_wood"));
        w.Frame();
        ProgressManufactureIndicatorUiView* mark = controller.MarkOf(&processor);
        ASSERT_NE(mark, nullptr);
        EXPECT_FLOAT_EQ(mark->Factor(), c.factor);
        EXPECT_EQ(mark->affectedRoot->ActiveSelf(), c.affected) << c.factor;
        EXPECT_EQ(mark->LastIconKey(), "gr_wood");
    }
    // The processor and its components remain; leaving the ready list is enough for the mark to be
    // gone one frame later.
    w.world.readyManufactures->MarkAsNotReady(workplace.id);
    w.Frame();
    EXPECT_EQ(controller.MarksCount(), 0u);
    provider->Dispose();
}

TEST(SettlementMarksTest, AProgressMarkWithNothingToShowIsNoEmptyPlate) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredManufacture>> views;
    const Workplace workplace = MakeWorkplace(w, "stoker", views);
    ResourceProcessorEntity& processor = MakeProcessor(w, workplace.id); // it makes nothing
    auto provider = std::make_shared<ResourceProcessorsProvider>(w.world.ecs, w.world.readyManufactures);
    provider->Initialize();
    w.world.Bind<ResourceProcessorsProvider, IResourceProcessorsProvider>(provider);
    w.world.readyManufactures->MarkAsReady(workplace.id);
    auto& controller = w.Add<ManufactureProgressUIController>(WorldIndicatorTemplates::ManufactureProgress);
    // Progress is set but no product component, so the processor is halfway through a cycle with
    // no icon to draw. The mark still exists and can be looked up; it is its object that is
    // inactive.
    processor.Replace<ReadyFactorComponent>(0.5f);
    w.Frame();
    ProgressManufactureIndicatorUiView* mark = controller.MarkOf(&processor);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->HasIcon());
    EXPECT_FALSE(mark->gameObject().ActiveSelf());
    provider->Dispose();
}

TEST(SettlementMarksTest, ResultMarksShowTheAmountAndAreGoneWhenTheirAnimationEnds) {
    IndicatorWorld w;
    std::vector<std::shared_ptr<AnchoredManufacture>> views;
    MakeWorkplace(w, "saw-1", views);
    eng::GameObject& root = w.world.scene.Root("Results");
    auto& controller = root.AddComponent<CompleteManufactureUIController>();
    // The template is assigned before injection, so the controller can already make marks when its
    // services arrive.
    controller.progressView = WorldIndicatorTemplates::ManufactureResult;
    w.world.container.Inject(controller);
    // Looks through the direct children of the controller's object in sibling order, so the mark
    // made last is at the back. It is evaluated anew at each call, since marks come and go during
    // the test.
    auto marks = [&root] {
        std::vector<ManufactureProcessResultUIElement*> found;
        for (eng::GameObject* child : root.Children())
            if (auto* mark = child->GetComponent<ManufactureProcessResultUIElement>()) found.push_back(mark);
        return found;
    };
    struct Case {
        float count;
        const char* text;
    };
    // A small count is written whole with a plus sign, 3 as +3, and thousands are shortened, 2500
    // as +2.5K. The text is read with no frame in between, so the mark must be made and filled
    // within the completion call.
    for (const Case c : {Case{3, "+3"}, Case{2500, "+2.5K"}}) {
        w.world.completions->Complete("saw-1", c.count);
        ASSERT_FALSE(marks().empty());
        EXPECT_EQ(marks().back()->countLabel->GetText(), c.text);
    }
    // No frame has run yet, so this is 2, the marks of the two cases above. A completion for a key
    // that no workplace has must add none.
    const size_t before = marks().size();
    w.world.completions->Complete("no-such-workplace", 1);
    EXPECT_EQ(marks().size(), before);

    // A thousand completions without a frame between them must give a thousand separate marks:
    // none is merged, dropped or capped.
    for (int i = 0; i < 1000; ++i)
        w.world.completions->Complete("saw-1", 1);
    EXPECT_EQ(marks().size(), before + 1000);
    for (int i = 0; i < 240; ++i) // four seconds: every sequence of the configuration has ended
        w.Frame();
    EXPECT_TRUE(marks().empty());
}

// Negative times in the designer data: the marks play and go as with times of 0, and nothing of
// their animation runs on after them.
TEST(SettlementMarksTest, ResultMarksWithNegativeTimesPlayAsZeroAndLeaveNothingRunning) {
    IndicatorWorld w;
    auto config = std::make_shared<ManufactureProcessResultUIConfig>();
    config->offset = {0, 100};
    // The negatives are spread so that each pair is tried differently: offset has both a negative
    // delay and duration, alpha a negative delay with a real duration, and scale a real delay with
    // a negative duration. Counting negatives as 0, alpha ends last, one second after the start.
    config->offsetDelay = -1;
    config->offsetDuration = -2;
    config->alphaDelay = -0.5f;
    config->alphaDuration = 1;
    config->scaleDelay = 0.2f;
    config->scaleDuration = -3;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& object = w.world.scene.Root("Mark");
        auto& mark = object.AddComponent<ManufactureProcessResultUIElement>();
        mark.offsetRoot = &object.AddComponent<eng::RectTransform>();
        mark.alphaRoot = &object.AddComponent<eng::CanvasGroup>();
        mark.config = config;
        // No cameras: the mark goes at the end of this frame, its animation with it.
        mark.Initialize(nullptr, nullptr, {0, 0, 0}, 1);
    }
    // Two seconds, twice the longest animation of this configuration, so a tween that outlived its
    // mark would have run its full course against a destroyed object by the end.
    for (int i = 0; i < 120; ++i)
        w.Frame();
    // The marks were made as roots of the scene, so one left over would be found here by its name.
    for (const eng::GameObject* root : w.world.scene.scenes.ActiveScene().RootObjects())
        EXPECT_NE(root->Name(), "Mark");
}

TEST(SettlementMarksTest, FrostTakesTheLastThresholdAboveTheTemperature) {
    // The entries run from warm to cold, and the rule depends on that order. At -5 the thresholds
    // 10 and 0 lie above the temperature and -20 does not, so the entry for 0 wins with 0.4. At
    // exactly 0 only 10 is above, giving 0. At 15 none is above, and the result is still an entry
    // with factor 0 rather than null.
    const std::vector<TemperatureStruct> table{{10, 0, false}, {0, 0.4f, false}, {-20, 1, true}};
    struct Case {
        float t;
        float factor;
        bool storm;
    };
    for (const Case c : {Case{15, 0, false}, Case{5, 0, false}, Case{0, 0, false}, Case{-5, 0.4f, false},
                         Case{-25, 1, true}}) {
        const TemperatureStruct* entry = FrozenScreenController::EntryFor(table, c.t);
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->factor, c.factor) << c.t;
        EXPECT_EQ(entry->hasSnowThunder, c.storm) << c.t;
    }
}

// Gives the overlay an empty set of links. The map is a member because GuidProviders returns a
// reference, which has to stay valid after the call.
class NoLinks final : public ILocationLinksProvider {
public:
    [[nodiscard]] const std::map<std::string, GameObjectIdentifier*, std::less<>>&
    GuidProviders() const override {
        return links;
    }
    std::map<std::string, GameObjectIdentifier*, std::less<>> links;
};

TEST(SettlementMarksTest, FrostFadesToTheTablesFactorAndAnEmptyTableShowsNoneWithOneWarning) {
    for (const bool empty : {false, true}) {
        // The log is made anew for each pass, so the warnings counted are those of one world. It
        // is also declared before the world and so still captures while the world is torn down.
        eng::test::LogCapture log;
        IndicatorWorld w;
        w.world.Location()->Replace<Temperature>(-25.0f);
        eng::GameObject& root = w.world.scene.Root("Frost");
        auto& group = root.AddComponent<eng::CanvasGroup>();
        // Starting clear gives the two passes different outcomes: with the table the alpha must
        // climb to 1, the factor for -25, and with an empty table it must stay where it began.
        group.SetAlpha(0);
        auto& frost = root.AddComponent<FrozenScreenController>();
        frost.canvasGroup = &group;
        if (!empty) frost.temperatureConfig = {{10, 0, false}, {0, 0.4f, false}, {-20, 1, true}};
        frost.Construct(w.world.ecs, std::make_shared<NoLinks>());
        for (int i = 0; i < 60; ++i)
            w.Frame();
        EXPECT_FLOAT_EQ(group.Alpha(), empty ? 0 : 1);
        EXPECT_EQ(frost.HasThunder(), !empty);
        EXPECT_EQ(log.Has(eng::LogLevel::Warning, FrozenScreenController::EmptyTableWarning), empty);
        // Sixty frames have run, so a single warning means the empty table is reported once and
        // not on every frame.
        EXPECT_EQ(log.Warnings(), empty ? 1u : 0u);
    }
}

TEST(SettlementMarksTest, TheConsolesColdestFrostBringsTheStormUntilTheRealTemperatureIsBack) {
    IndicatorWorld w;
    w.world.Location()->Replace<Temperature>(5.0f);
    eng::GameObject& root = w.world.scene.Root("Frost");
    auto& group = root.AddComponent<eng::CanvasGroup>();
    auto& frost = root.AddComponent<FrozenScreenController>();
    frost.canvasGroup = &group;
    // At 5 degrees no threshold lies above the temperature, so the overlay settles on factor 0
    // without a storm. The console command must reach the last entry, 0.4 with a storm, while the
    // location's own temperature stays at 5.
    frost.temperatureConfig = {{0, 0, false}, {-10, 0.1f, false}, {-30, 0.4f, true}};
    frost.Construct(w.world.ecs, std::make_shared<NoLinks>());
    // Gives the fade half a second to finish, so that the alpha is compared at rest and not on its
    // way.
    const auto settled = [&] {
        for (int i = 0; i < 30; ++i)
            w.Frame();
    };
    settled();
    EXPECT_FALSE(frost.HasThunder());
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke(FrozenScreenController::ConsoleCategory, "Coldest"));
    settled();
    EXPECT_TRUE(frost.HasThunder());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.4f);
    ASSERT_TRUE(
        eng::debug::DebugConsole::Invoke(FrozenScreenController::ConsoleCategory, "Real temperature"));
    settled();
    EXPECT_FALSE(frost.HasThunder());
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // The console is reached through static calls and outlives the overlay, so the overlay's
    // commands must be withdrawn when it is switched off. The next call expects that at once,
    // without a frame.
    root.SetActive(false);
    EXPECT_FALSE(eng::debug::DebugConsole::Invoke(FrozenScreenController::ConsoleCategory, "Coldest"))
        << "listed only while the overlay is there";
}

class OneLink final : public ILocationLinksProvider {
public:
    // The key is read once, here, so the identifier must have its key before this object is made.
    // The target is borrowed from the scene.
    explicit OneLink(GameObjectIdentifier& target) { links[target.Key()] = &target; }
    [[nodiscard]] const std::map<std::string, GameObjectIdentifier*, std::less<>>&
    GuidProviders() const override {
        return links;
    }
    std::map<std::string, GameObjectIdentifier*, std::less<>> links;
};

// Conversions return their input, so the label shows the location's number directly. Format cuts
// the fraction towards zero: -12.7 would be written as -12 C.
class Celsius final : public ITemperatureConvertService {
public:
    [[nodiscard]] float Convert(float c) const override { return c; }
    [[nodiscard]] float C2F(float c) const override { return c; }
    [[nodiscard]] float F2C(float f) const override { return f; }
    [[nodiscard]] std::string Format(float t) const override {
        return std::to_string(static_cast<int>(t)) + " C";
    }
};

// A canvas that counts the times it is switched on.
class CountedCanvas final : public eng::Canvas {
public:
    int enables = 0;

protected:
    void OnEnable() override {
        ++enables;
        // The base version still runs, so the canvas behaves as usual and is merely counted.
        Canvas::OnEnable();
    }
};

TEST(SettlementMarksTest, TemperatureMarkerShowsOverAnActiveFireplaceWithItsModesImage) {
    IndicatorWorld w;
    eng::GameObject& fireplace = w.world.scene.Root("Fireplace");
    fireplace.transform().SetPosition({540, 960, 0});
    auto& key = fireplace.AddComponent<InstanceKeyProvider>();
    key.key = "fireplace";
    w.world.container.BindInstance(std::make_shared<OneLink>(key)).As<ILocationLinksProvider>();
    w.world.container.BindInstance(std::make_shared<Celsius>()).As<ITemperatureConvertService>();
    eng::GameObject& root = w.world.scene.Root("Marker");
    auto& canvas = root.AddComponent<CountedCanvas>();
    eng::GameObject& marker = root.CreateChild("Root");
    auto& label = marker.AddComponent<eng::Text>();
    auto& image = marker.CreateChild("Mode").AddComponent<eng::Image>();
    auto& controller = root.AddComponent<LocationTemperatureUIController>();
    controller.canvas = &canvas;
    controller.visibilityCameraRange = {0, 5000};
    controller.root = &marker.transform();
    controller.temperatureLabel = &label;
    controller.temperatureImageComponent = &image;
    // The burn mode picks the sprite by position: Mode1 takes the second entry. The list ends
    // there, so Mode2 has no entry and the image is switched off instead of keeping the last
    // sprite.
    controller.temperatureSprites = {"none", "mode-1"};
    controller.targetFirePlace = "fireplace";
    w.world.container.Inject(controller);

    w.world.Location()->Replace<Temperature>(-12.0f);
    w.world.Location()->Replace<ActualBurnModeComponent>(FurnaceMode::Mode1);
    w.Frame();
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_EQ(label.GetText(), "-12 C");
    EXPECT_EQ(image.Sprite(), "mode-1");
    w.world.Location()->Replace<ActualBurnModeComponent>(FurnaceMode::Mode2);
    w.Frame();
    EXPECT_FALSE(image.Enabled()) << "no image for a mode past the list";
    fireplace.SetActive(false);
    w.Frame();
    EXPECT_FALSE(canvas.Enabled()) << "an inactive fireplace hides the marker";
    // Hidden, it stays off from frame to frame, and comes back once.
    const int enables = canvas.enables;
    w.Frame();
    w.Frame();
    EXPECT_EQ(canvas.enables, enables);
    fireplace.SetActive(true);
    w.Frame();
    // The second frame with the fireplace back must not enable the canvas again, which is why the
    // count below has to be exactly one higher.
    w.Frame();
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_EQ(canvas.enables, enables + 1);
}

} // namespace
} // namespace game
