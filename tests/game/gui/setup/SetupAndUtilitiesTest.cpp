/*
 * Tests the components that set up the device and two small helpers, for activating objects and
 * for disposing collections. The device settings are static and outlive a test's scene, so tests
 * that change the screen size or emulate a frame rate set the values again at their end. The
 * dispose tests use Counting, which logs the order of disposal or throws on request.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "game/gui/common/DisposeExtensions.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/setup/SetupComponents.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

class Counting final : public eng::rx::IDisposable {
public:
    explicit Counting(std::vector<int>& log, int id, bool fails = false)
        : _log(log), _id(id), _fails(fails) {}
    // The throw comes before the write, so a refused disposal leaves no entry in the log.
    void Dispose() override {
        if (_fails) throw std::runtime_error("refused");
        _log.push_back(_id);
    }

private:
    // Held by reference: the vector has to outlive the objects, which is why the test declares its
    // log before the collections.
    std::vector<int>& _log;
    int _id;
    bool _fails;
};

} // namespace

TEST(ScreenResolutionHackTest, TheMeasuredSideRendersAtMostTheMaximum) {
    struct Case {
        int width, height;
        bool handleWidth;
        ScreenResolutionHack::Size expected;
    };
    // Both sides shrink by the same factor. With the width measured, 1080 becomes 720, a factor of
    // 2/3, and 2400 becomes 1600. With the height measured, 2400 becomes 720, a factor of 0.3, and
    // 1080 becomes 324. A width of 720 is already at the maximum and stays as it is.
    for (const Case c : {Case{1080, 2400, true, {720, 1600}}, Case{1440, 3120, true, {720, 1560}},
                         Case{720, 1520, true, {720, 1520}}, Case{1080, 2400, false, {324, 720}}}) {
        EXPECT_EQ(ScreenResolutionHack::RenderSize(c.width, c.height, 720, c.handleWidth), c.expected)
            << c.width << "x" << c.height;
    }
}

TEST(ScreenResolutionHackTest, SetsTheDisplaysRenderingResolutionWhenCreated) {
    eng::test::SceneFixture f;
    // The size has to be in place before the component is added, because the resolution is worked
    // out at creation and no frame runs before the checks.
    eng::Device::SetScreenSize(1080, 2400);
    f.Root("Setup").AddComponent<ScreenResolutionHack>();
    EXPECT_EQ(eng::Device::RenderingWidth(), 720);
    EXPECT_EQ(eng::Device::RenderingHeight(), 1600);
    eng::Device::SetScreenSize(1080, 1920);
    eng::Device::SetRenderingResolution(0, 0);
}

TEST(SetupComponentsTest, TheOneShotInstallersSetTheDeviceUpAndLeave) {
    eng::test::SceneFixture f;
    eng::GameObject& frames = f.Root("FrameRate");
    frames.AddComponent<FrameRateInstaller>();
    eng::GameObject& orientation = f.Root("Orientation");
    orientation.AddComponent<ScreenOrientationInstaller>();
    f.Frame();
    EXPECT_EQ(eng::Device::TargetFrameRate(), 60);
    EXPECT_EQ(eng::Device::VSyncCount(), 1);
    EXPECT_EQ(eng::Device::SleepTimeout(), eng::Device::NeverSleep);
    EXPECT_EQ(eng::Device::ScreenOrientation(), eng::Device::Orientation::Portrait);
    EXPECT_TRUE(f.scenes.ActiveScene().RootObjects().empty()) << "both removed their objects";
}

TEST(SetupComponentsTest, AnEmulatedUnstableFrameRateTakesANewTargetEveryFrameFromItsRandomService) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("FrameRate");
    // The object stays inactive while the fields and the random service are filled in, so the
    // installer starts with its final settings when it is activated.
    object.SetActive(false);
    auto& frames = object.AddComponent<FrameRateInstaller>();
    frames.emulateNonStableFramerate = true;
    frames.targetEditorFramerate = 20;
    frames.maxFrameRate = 90;
    eng::Random generator(11);
    // A second generator with the same seed predicts the targets. The sequences agree as long as
    // the installer draws exactly one number per frame from the range 20 to 90; an extra draw
    // would shift the rest.
    eng::Random same(11);
    frames.Construct(std::make_shared<GeneratorRandomService>(generator));
    object.SetActive(true);
    for (int i = 0; i < 5; ++i) {
        f.Frame();
        EXPECT_EQ(eng::Device::TargetFrameRate(), same.RangeInt(20, 90)) << i;
    }
    EXPECT_FALSE(f.scenes.ActiveScene().RootObjects().empty()) << "it stays while it emulates";
    // Puts the ordinary target back, since the last random one would otherwise stay on the device
    // for later tests.
    eng::Device::SetTargetFrameRate(FrameRateInstaller::TargetFrameRate);
}

TEST(GameObjectExtensionsTest, SetActiveSafeLooksAtTheObjectsOwnFlag) {
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("Parent");
    eng::GameObject& child = parent.CreateChild("Child");
    parent.SetActive(false);
    // The child's own flag is already true although its inactive parent keeps it inactive in the
    // hierarchy. Comparing with ActiveInHierarchy would see a difference here where the object's
    // own flag has none.
    GameObjectExtensions::SetActiveSafe(&child, true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy()) << "already set: nothing happens";
    GameObjectExtensions::SetActiveSafe(&child, false);
    EXPECT_FALSE(child.ActiveSelf());
    // A null object is accepted; getting past this call is the whole check.
    GameObjectExtensions::SetActiveSafe(nullptr, true);
}

TEST(DisposeExtensionsTest, DisposesThePresentElementsAndEmptiesTheCollection) {
    std::vector<int> log;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> list{std::make_shared<Counting>(log, 1), nullptr,
                                                            std::make_shared<Counting>(log, 2)};
    // The null in the middle is skipped, and the log shows that disposal follows the order of the
    // list.
    DisposeExtensions::DisposeAndClear(list);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.empty());

    std::unordered_set<std::shared_ptr<eng::rx::IDisposable>> set{std::make_shared<Counting>(log, 3)};
    DisposeExtensions::DisposeAndClear(set);
    EXPECT_TRUE(set.empty());

    std::vector<std::shared_ptr<eng::rx::IDisposable>> failing{std::make_shared<Counting>(log, 4, true),
                                                               std::make_shared<Counting>(log, 5)};
    // The first element throws, and the exception passes through to the caller before the
    // collection is emptied, so both entries are still there.
    EXPECT_THROW(DisposeExtensions::DisposeAndClear(failing), std::runtime_error);
    EXPECT_EQ(failing.size(), 2u) << "a failed pass leaves the collection as it was";
}
