// The main screen's counters, clock and buttons over a location entity world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <tuple>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/MainScheduleConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/hud/HudClock.h"
#include "game/ui/indicators/hud/HudCounters.h"
#include "game/ui/indicators/hud/HudTemplates.h"
#include "game/ui/indicators/hud/QuestPanel.h"
#include "game/ui/indicators/hud/ReadyDots.h"
#include "game/ui/indicators/notifications/LocalNotificationUIController.h"
#include "tests/game/ui/indicators/hud/HudFakes.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"
#include "tests/support/LocationWorld.h"

namespace game {
namespace {

// A balance of 100 that notifies its subscribers on each AddGems. A negative delta spends, with no
// floor at zero.
class FakeGems final : public IGemService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Gems() const override { return gems; }
    void AddGems(float delta) override { gems.SetValue(gems.Value() + delta); }
    eng::rx::ReactiveProperty<float> gems{100};
};

using test::LocationWorld;

BufferResourceInfo BufferInfo(const char* key, const char* resource) {
    BufferResourceInfo info;
    info.key = key;
    info.resourceKey = resource;
    return info;
}

// Supplies the buffers and day phases the tests rely on. Counters look up their buffer key here,
// so a key absent from this list counts as not configured.
std::shared_ptr<LocationConfig> HudConfig() {
    auto buffers = std::make_shared<ResourcesBufferContainer>();
    // The blank-buffer entry has a resource key made of spaces, for the case of a buffer that is
    // listed but names no resource.
    buffers->items = {BufferInfo("wood-buffer", "gr_wood"), BufferInfo("blank-buffer", "  "),
                      BufferInfo("food-1-buffer", "gr_food")};
    auto schedule = std::make_shared<MainScheduleConfigSO>();
    MainSchedulePhaseConfig work;
    // Minutes of the day: 480 is 08:00 and 1080 is 18:00.
    work.minuteStart = 480;
    work.minuteEnd = 1080;
    work.phase = MainSchedulePhaseTypes::Work;
    MainSchedulePhaseConfig sleep;
    // Starts at 22:00 and ends at 06:00, so the start is larger than the end and the phase runs
    // across midnight. The hours from 18:00 to 22:00 belong to no phase.
    sleep.minuteStart = 1320;
    sleep.minuteEnd = 360;
    sleep.phase = MainSchedulePhaseTypes::Sleep;
    schedule->phases = {work, sleep};
    auto config = std::make_shared<LocationConfig>();
    config->resourcesBufferContainer = AssetRef<ResourcesBufferContainer>(buffers);
    config->mainScheduleConfig = AssetRef<MainScheduleConfigSO>(schedule);
    return config;
}

// Sets up a location world with fake features and gems, the config above and display information
// for two resources. Tests attach indicators to scene objects, inject them from the world's
// container, then change entities or services and compare label texts.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiInputBus::Initialize(*world.eventBuses);
        // The bindings come before Initialize and before the tests' Inject calls, because the
        // indicators get their services from this container.
        world.container.BindInstance(features).As<IAvailableFeature>();
        world.container.BindInstance(gems).As<IGemService>();
        world.container.BindInstance(assets);
        world.container.BindInstance(std::shared_ptr<const LocationConfig>(HudConfig()));
        world.Initialize();
        world.CreateLocation();
        // Wood and food alone have display information; gr_stone is left out, which the icon test
        // makes use of.
        resources->items = {{"gr_wood", "", {}, TemplateReference("test/icons/wood")},
                            {"gr_food", "", {}, TemplateReference("test/icons/food")}};
        // Empty templates are enough, as the tests look at whether an icon object exists and not
        // at what it shows. The registry is shared by the whole process, so TearDown has to remove
        // them again.
        for (const char* icon : {"test/icons/wood", "test/icons/food"})
            eng::TemplateRegistry::Register(icon, [](eng::GameObject&) {});
    }
    void TearDown() override {
        eng::TemplateRegistry::Unregister("test/icons/wood");
        eng::TemplateRegistry::Unregister("test/icons/food");
    }

    // Adds a buffer with no count, capacity or rate, so a test chooses which of those components
    // exist. An existing buffer with the same key is not looked for; loops that reuse a key
    // destroy the old one first.
    ResourcesBufferEntity& Buffer(const std::string& key, const std::string& resource) {
        ResourcesBufferEntity& buffer = *world.c.resourcesBuffer.CreateEntity();
        buffer.Replace<ResourcesBufferKey>(key);
        buffer.Replace<ResourceKeyComponent>(resource);
        return buffer;
    }

    eng::Text& Label(eng::GameObject& parent) {
        return parent.CreateChild("Label").AddComponent<eng::Text>();
    }

    void Frames(int n) { world.Frames(n, 1.0f / 60); }

    LocationWorld world;
    std::shared_ptr<test::FakeFeatures> features = std::make_shared<test::FakeFeatures>();
    std::shared_ptr<FakeGems> gems = std::make_shared<FakeGems>();
    std::shared_ptr<eng::assets::AssetDatabase> assets = std::make_shared<eng::assets::AssetDatabase>();
    std::shared_ptr<ResourcesContainer> resources = std::make_shared<ResourcesContainer>();
};

TEST(HudTextTest, EnergyShowsValueOverMaximumOrTheValueAlone) {
    struct Case {
        float value;
        float max;
        const char* text;
    };
    // With a maximum both numbers are shortened and the value is cut to a whole, so 37.9 of 100
    // reads 37/100. A maximum of zero or less counts as none, and the value then keeps a decimal.
    // The cut comes before the comparison: 100.5 becomes 100, which is not above 100, so the
    // maximum still shows.
    for (const Case c : {Case{37.9f, 100, "37/100"}, Case{2500, 3000, "2.5K/3K"}, Case{12.34f, 0, "12.3"},
                         Case{12.34f, -1, "12.3"}, Case{100.5f, 100, "100/100"},
                         // A reward lifted it past its maximum: no "296/100".
                         Case{296, 100, "296"}})
        EXPECT_EQ(EnergyIndicatorHandler::EnergyText(c.value, c.max), c.text) << c.value << "/" << c.max;
}

TEST(HudTextTest, CountsAreCutTowardZeroWithoutA32BitLimit) {
    struct Case {
        double value;
        int64_t whole;
    };
    // 2147483653 is 2^31 + 5, just beyond a 32-bit integer. NaN gives 0 and values out of range
    // stop at the 64-bit limits, because casting such a double directly is undefined behaviour.
    for (const Case c :
         {Case{12.9, 12}, Case{-2.5, -2}, Case{2147483653.9, 2147483653}, Case{5e12, 5000000000000},
          Case{std::nan(""), 0}, Case{1e300, INT64_MAX}, Case{-1e300, INT64_MIN}})
        EXPECT_EQ(HudText::TruncateCount(c.value), c.whole) << c.value;
}

TEST(HudTextTest, GemsAreRoundedDown) {
    // Rounding goes toward minus infinity, so -0.5 becomes -1, where the cut used for buffer
    // counts would give 0.
    for (const auto& [value, text] :
         {std::pair{100.0f, "100"}, std::pair{12.75f, "12"}, std::pair{-0.5f, "-1"}})
        EXPECT_EQ(GemsIndicator::GemsText(value), text) << value;
}

TEST_F(HudTest, BufferCountShowsItsCountAndMaximumWhateverTheirSize) {
    struct Case {
        bool count;
        double countValue;
        bool max;
        double maxValue;
        const char* text;
    };
    // A buffer without a count reads as 0, and one without a maximum loses the slash part, so a
    // buffer with neither shows a plain 0.
    for (const Case c : {Case{true, 12.9, false, 0, "12"}, Case{true, 12.9, true, 50, "12/50"},
                         Case{false, 0, true, 50, "0/50"}, Case{false, 0, false, 0, "0"},
                         // Above 2^31 the numbers stay right.
                         Case{true, 3e9, true, 5e9, "3B/5B"}, Case{true, 2147483653.9, false, 0, "2.1B"}}) {
        ResourcesBufferEntity& buffer = Buffer("b", "gr_wood");
        if (c.count) buffer.Replace<ResourcesCountComponent>(c.countValue);
        if (c.max) buffer.Replace<MaxResourcesCountComponent>(c.maxValue);
        EXPECT_EQ(ResourceBufferIndicator::CountText(buffer, 1), c.text) << c.countValue << "/" << c.maxValue;
        // Removes the buffer so that the next case does not leave two entities under one key.
        buffer.Destroy();
    }
}

TEST_F(HudTest, BufferCountFilledPastItsCapacityByRewardsShowsTheRewardCap) {
    struct Case {
        double count;
        double capacity;
        bool rewardCap;
        double rewardCapValue;
        const char* text;
    };
    // The number after the slash depends on the count: up to the capacity it is the capacity
    // (50/50), above that it is the reward cap (70/100). When the count exceeds the reward cap
    // too, or there is none, no maximum fits and the count stands alone.
    for (const Case c : {Case{50, 50, true, 100, "50/50"}, Case{70, 50, true, 100, "70/100"},
                         Case{100, 50, true, 100, "100/100"},
                         // The capacity fell under the count: the count shows alone.
                         Case{70, 50, false, 0, "70"}, Case{120, 50, true, 100, "120"}}) {
        ResourcesBufferEntity& buffer = Buffer("b", "gr_food");
        buffer.Replace<ResourcesCountComponent>(c.count);
        buffer.Replace<MaxResourcesCountComponent>(c.capacity);
        if (c.rewardCap) buffer.Replace<TooMaxResourcesCountComponent>(c.rewardCapValue);
        EXPECT_EQ(ResourceBufferIndicator::CountText(buffer, 1), c.text) << c.count << "/" << c.capacity;
        buffer.Destroy();
    }
}

TEST_F(HudTest, RateLineIsRedBelowZeroAndGreenWithPlusOtherwise) {
    ResourcesBufferEntity& buffer = Buffer("wood-buffer", "gr_wood");
    auto& rate = world.scene.Root("Rate").AddComponent<ProductionRateIndicator>();
    world.container.Inject(rate);
    rate.BufferKey = "wood-buffer";
    // The delimiter multiplies the rate per second: -0.5 times 60 gives the -30 expected below.
    rate.delimiter = 60;
    rate.postfix = "/m";
    // Before the first read: green, plus and 0.
    EXPECT_EQ(rate.GetFormattedProductionRate(), "<color=green><size=25>+0/m");
    buffer.Replace<ResourceProductionPerSecondComponent>(-0.5f);
    // The text comes from the last rate read, so each change of the component needs a ReadRate
    // before it shows.
    rate.ReadRate();
    EXPECT_EQ(rate.GetFormattedProductionRate(), "<color=red><size=25>-30/m");
    buffer.Replace<ResourceProductionPerSecondComponent>(0.0f);
    rate.ReadRate();
    EXPECT_EQ(rate.GetFormattedProductionRate(), "<color=green><size=25>+0/m");
    buffer.Replace<ResourceProductionPerSecondComponent>(0.05f);
    rate.ReadRate();
    // The expected value widens the float 0.05 to double before multiplying, just as the stored
    // rate is widened. A literal 3.0 would miss by the float's rounding error.
    EXPECT_DOUBLE_EQ(rate.GetRawProductionRate(), 0.05f * 60.0);
    // A buffer without a rate reads 0; once the buffer is gone the last rate stays.
    buffer.Remove<ResourceProductionPerSecondComponent>();
    rate.ReadRate();
    EXPECT_EQ(rate.GetRawProductionRate(), 0);
    buffer.Replace<ResourceProductionPerSecondComponent>(1.0f);
    rate.ReadRate();
    buffer.Destroy();
    // Runs a frame of no length after the destruction, so the next read happens in a world without
    // the buffer.
    world.Frame(0);
    rate.ReadRate();
    EXPECT_EQ(rate.GetRawProductionRate(), 60);
}

TEST_F(HudTest, RateLineShowsNoGainWhileTheStoreIsFull) {
    struct Case {
        std::optional<double> count;
        std::optional<double> max;
        float perSecond;
        double shown; // per minute
    };
    // A gain is hidden when count and maximum both exist and the count has reached the maximum: 50
    // of 50 at +1 shows 0, while 49 of 50 shows 60. Without either number the store cannot be
    // judged full, and the rate shows as it is.
    for (const Case& c :
         {Case{49, 50, 1, 60}, Case{50, 50, 1, 0},
          // Rewards may fill a store past its capacity.
          Case{100, 50, 1, 0},
          // A full store that is drawn on still shows its loss.
          Case{50, 50, -0.5f, -30}, Case{1000, std::nullopt, 1, 60}, Case{std::nullopt, 50, 1, 60}}) {
        ResourcesBufferEntity& buffer = Buffer("food-buffer", "gr_food");
        if (c.count) buffer.Replace<ResourcesCountComponent>(*c.count);
        if (c.max) buffer.Replace<MaxResourcesCountComponent>(*c.max);
        buffer.Replace<ResourceProductionPerSecondComponent>(c.perSecond);
        auto& rate = world.scene.Root("Rate").AddComponent<ProductionRateIndicator>();
        world.container.Inject(rate);
        rate.BufferKey = "food-buffer";
        rate.delimiter = 60;
        rate.ReadRate();
        EXPECT_DOUBLE_EQ(rate.GetRawProductionRate(), c.shown)
            << c.count.value_or(-1) << "/" << c.max.value_or(-1) << " at " << c.perSecond;
        // The key is the same in every case, so the old buffer has to be gone before the next
        // indicator looks for its own.
        buffer.Destroy();
        world.Frame(0);
    }
}

TEST_F(HudTest, EnergyCounterFollowsTheProviderWithItsRateLine) {
    eng::GameObject& object = world.scene.Root("Energy");
    eng::Text& label = Label(object);
    auto& rate = object.AddComponent<ProductionRateIndicator>();
    // No buffer with this key is created here, so the rate line stays at its initial green +0,
    // with no postfix.
    rate.BufferKey = "energy-buffer";
    auto& counter = object.AddComponent<EnergyIndicatorHandler>();
    counter.countLabel = &label;
    world.container.Inject(rate);
    world.container.Inject(counter);
    world.energy->ApplyEnergy(37.9f);
    world.energy->ApplyMaxEnergy(100);
    Frames(1);
    // The count and the rate line share one label, parted by a line break.
    EXPECT_EQ(label.GetText(), "37/100\n<color=green><size=25>+0");
}

// Runs two counters side by side through a chain of changes, with one frame after each. A change
// to one counter must show at once and leave the other's text right.
TEST_F(HudTest, CountersShowEveryChangeOfTheirNumbersAndRateLine) {
    eng::GameObject& woodObject = world.scene.Root("Wood");
    auto& woodRate = woodObject.AddComponent<ProductionRateIndicator>();
    woodRate.BufferKey = "wood-buffer";
    woodRate.delimiter = 60;
    woodRate.postfix = "/m";
    auto& wood = woodObject.AddComponent<ResourceBufferIndicator>();
    eng::Text& woodLabel = Label(woodObject);
    wood.countLabel = &woodLabel;
    wood.mainRoot = &woodObject.CreateChild("Main");
    wood.bufferKey = "wood-buffer";
    wood.resourcesContainer = resources;
    wood.maxDigits = 1;
    eng::GameObject& energyObject = world.scene.Root("Energy");
    auto& energyRate = energyObject.AddComponent<ProductionRateIndicator>();
    energyRate.BufferKey = "energy-buffer";
    auto& energy = energyObject.AddComponent<EnergyIndicatorHandler>();
    eng::Text& energyLabel = Label(energyObject);
    energy.countLabel = &energyLabel;
    // Going through the base pointer lets one loop inject components of different types.
    for (eng::Component* component :
         std::initializer_list<eng::Component*>{&woodRate, &wood, &energyRate, &energy})
        world.container.Inject(*component);
    // The buffers appear after the injection, so the counters have to pick them up on a later
    // frame.
    ResourcesBufferEntity& buffer = Buffer("wood-buffer", "gr_wood");
    ResourcesBufferEntity& energyBuffer = Buffer("energy-buffer", "gr_energy");
    buffer.Replace<ResourcesCountComponent>(12.9);
    buffer.Replace<MaxResourcesCountComponent>(50.0);
    world.energy->ApplyEnergy(37.9f);
    world.energy->ApplyMaxEnergy(100);

    // Writes the rate and has both indicators read it by hand, so a step does not depend on when
    // they would next read by themselves.
    const auto rate = [&](ResourcesBufferEntity& of, float perSecond) {
        of.Replace<ResourceProductionPerSecondComponent>(perSecond);
        woodRate.ReadRate();
        energyRate.ReadRate();
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* wood;
        const char* energy;
    };
    // The steps build on each other: what one sets still holds in the next, so inserting or moving
    // a step changes the texts expected after it.
    const std::vector<Step> steps{
        {"first frame", [] {}, "12/50\n<color=green><size=25>+0/m", "37/100\n<color=green><size=25>+0"},
        {"count grows", [&] { buffer.Replace<ResourcesCountComponent>(13.2); },
         "13/50\n<color=green><size=25>+0/m", "37/100\n<color=green><size=25>+0"},
        {"count moves within its whole", [&] { buffer.Replace<ResourcesCountComponent>(13.7); },
         "13/50\n<color=green><size=25>+0/m", "37/100\n<color=green><size=25>+0"},
        {"capacity grows", [&] { buffer.Replace<MaxResourcesCountComponent>(80.0); },
         "13/80\n<color=green><size=25>+0/m", "37/100\n<color=green><size=25>+0"},
        {"rates turn negative",
         [&] {
             // The wood rate is multiplied by its delimiter of 60 and reads -30; the energy rate
             // sets no delimiter and reads -2.5 as it stands.
             rate(buffer, -0.5f);
             rate(energyBuffer, -2.5f);
         },
         "13/80\n<color=red><size=25>-30/m", "37/100\n<color=red><size=25>-2.5"},
        {"rates turn positive",
         [&] {
             rate(buffer, 0.25f);
             rate(energyBuffer, 0.25f);
         },
         "13/80\n<color=green><size=25>+15/m", "37/100\n<color=green><size=25>+0.25"},
        {"postfix changes", [&] { woodRate.postfix = "/h"; }, "13/80\n<color=green><size=25>+15/h",
         "37/100\n<color=green><size=25>+0.25"},
        {"capacity removed, energy drops",
         [&] {
             // Without a maximum the wood count stands alone, while energy keeps its own and just
             // drops from 37 to 36.
             buffer.Remove<MaxResourcesCountComponent>();
             world.energy->ApplyEnergy(36.2f);
         },
         "13\n<color=green><size=25>+15/h", "36/100\n<color=green><size=25>+0.25"},
        {"energy maximum unset", [&] { world.energy->ApplyMaxEnergy(-1); }, "13\n<color=green><size=25>+15/h",
         "36.2\n<color=green><size=25>+0.25"},
        {"energy maximum back", [&] { world.energy->ApplyMaxEnergy(2500); },
         "13\n<color=green><size=25>+15/h", "36/2.5K\n<color=green><size=25>+0.25"},
        {"labels overwritten",
         [&] {
             // Both texts are cut-off beginnings of the right ones while the numbers are
             // unchanged. A counter that compared numbers alone, or just the start of the label,
             // would leave them as they are.
             woodLabel.SetText("13");
             energyLabel.SetText("36/2.5K\n");
         },
         "13\n<color=green><size=25>+15/h", "36/2.5K\n<color=green><size=25>+0.25"},
    };
    for (const Step& step : steps) {
        step.change();
        Frames(1);
        EXPECT_EQ(woodLabel.GetText(), step.wood) << step.what;
        EXPECT_EQ(energyLabel.GetText(), step.energy) << step.what;
    }
}

TEST_F(HudTest, BufferCounterWaitsHiddenForItsBufferThenFollowsItAndSwapsTheIcon) {
    eng::GameObject& object = world.scene.Root("Wood");
    eng::GameObject& main = object.CreateChild("Main");
    eng::GameObject& icon = main.CreateChild("Icon");
    auto& counter = object.AddComponent<ResourceBufferIndicator>();
    counter.countLabel = &Label(main);
    counter.iconRoot = &icon;
    counter.mainRoot = &main;
    counter.bufferKey = "wood-buffer";
    counter.resourcesContainer = resources;
    counter.maxDigits = 1;
    world.container.Inject(counter);
    // Hidden already on injection: the buffer is configured but its entity does not exist yet.
    EXPECT_FALSE(main.ActiveSelf());
    Frames(3);
    EXPECT_FALSE(main.ActiveSelf());

    ResourcesBufferEntity& buffer = Buffer("wood-buffer", "gr_wood");
    buffer.Replace<ResourcesCountComponent>(12.9);
    buffer.Replace<MaxResourcesCountComponent>(50.0);
    Frames(1);
    EXPECT_TRUE(main.ActiveSelf());
    EXPECT_EQ(counter.countLabel->GetText(), "12/50");
    ASSERT_EQ(icon.Children().size(), 1u);
    // Held by reference so the test can see the old icon destroyed once the resource changes.
    const eng::ObjectRef<eng::GameObject> wood(icon.Children()[0]);
    EXPECT_EQ(counter.ActualIconKey(), "gr_wood");

    buffer.Replace<ResourceKeyComponent>("gr_food");
    // The second frame gives the destruction of the old icon time to finish, so just the new one
    // is left among the children.
    Frames(2);
    EXPECT_EQ(wood.Get(), nullptr);
    ASSERT_EQ(icon.Children().size(), 1u);
    EXPECT_EQ(counter.ActualIconKey(), "gr_food");
    // A resource without display information shows no icon but is remembered.
    buffer.Replace<ResourceKeyComponent>("gr_stone");
    Frames(2);
    EXPECT_EQ(counter.ActualIconKey(), "gr_stone");
    // An old icon may still be listed, as long as its destruction has been asked for.
    for (eng::GameObject* child : icon.Children())
        EXPECT_TRUE(child->DestroyRequested());
}

TEST_F(HudTest, BufferCounterWithoutConfigurationOrDisplayInformationKeepsItsAuthoredState) {
    // Three ways to be unusable: missing-buffer is not in the config, blank-buffer names no
    // resource, and food-1-buffer names gr_food, which the container below does not know.
    for (const char* key : {"missing-buffer", "blank-buffer", "food-1-buffer"}) {
        eng::GameObject& object = world.scene.Root(key);
        eng::GameObject& main = object.CreateChild("Main");
        auto& counter = object.AddComponent<ResourceBufferIndicator>();
        counter.countLabel = &Label(main);
        counter.countLabel->SetText("authored");
        counter.mainRoot = &main;
        counter.bufferKey = key;
        auto noFood = std::make_shared<ResourcesContainer>();
        noFood->items = {resources->items[0]};
        counter.resourcesContainer = noFood;
        world.container.Inject(counter);
        // The entity exists and has a count, so an untouched label shows that the counter gave up
        // at its setup and not for want of data.
        Buffer(key, "gr_food").Replace<ResourcesCountComponent>(5.0);
        Frames(1);
        EXPECT_TRUE(main.ActiveSelf()) << key;
        EXPECT_EQ(counter.countLabel->GetText(), "authored") << key;
    }
}

TEST_F(HudTest, ClockShowsHoursAndMinutesAndThePhaseOfTheSchedule) {
    // Hours and minutes are padded to two digits on a 24-hour clock, with midnight as 00:00.
    for (const auto& [hour, minute, text] :
         {std::tuple{9, 5, "09:05"}, std::tuple{23, 59, "23:59"}, std::tuple{0, 0, "00:00"}})
        EXPECT_EQ(TimeIndicatorHandler::TimeText(eng::DateTime(2026, 1, 1).AddHours(hour).AddMinutes(minute)),
                  text);

    eng::GameObject& object = world.scene.Root("Clock");
    auto& clock = object.AddComponent<TimeIndicatorHandler>();
    clock.timeLabel = &Label(object);
    clock._imageComponent = &object.CreateChild("Phase").AddComponent<eng::Image>();
    clock._assignment = {{MainSchedulePhaseTypes::Work, "work"}, {MainSchedulePhaseTypes::Sleep, "sleep"}};
    // Set before the injection, to show that the clock reads the present time without waiting for
    // a change. 02:00 falls into the sleep phase, past midnight.
    world.time->SetValue(eng::DateTime(2026, 1, 1).AddHours(2));
    world.container.Inject(clock);
    // The current time at once.
    EXPECT_EQ(clock.timeLabel->GetText(), "02:00");
    EXPECT_EQ(clock._imageComponent->Sprite(), "sleep");
    // No frame runs between the change and the check, so label and image have to follow the time
    // directly.
    world.time->SetValue(eng::DateTime(2026, 1, 1).AddHours(12));
    EXPECT_EQ(clock._imageComponent->Sprite(), "work");
    // 20:00 lies in no phase: the image stays.
    world.time->SetValue(eng::DateTime(2026, 1, 1).AddHours(20));
    EXPECT_EQ(clock.timeLabel->GetText(), "20:00");
    EXPECT_EQ(clock._imageComponent->Sprite(), "work");
    // An entry for every phase, first, hides the later ones.
    clock._assignment.insert(clock._assignment.begin(),
                             PhaseImage{MainSchedulePhaseTypes::Everything, "any"});
    // The list is searched in order and the first entry that covers the phase wins, so a catch-all
    // entry belongs at the end.
    clock.SetImage(MainSchedulePhaseTypes::Sleep);
    EXPECT_EQ(clock._imageComponent->Sprite(), "any");
}

TEST_F(HudTest, GemsCounterFollowsTheBalance) {
    eng::GameObject& object = world.scene.Root("Gems");
    auto& counter = object.AddComponent<GemsIndicator>();
    counter.text = &Label(object);
    world.container.Inject(counter);
    EXPECT_EQ(counter.text->GetText(), "100");
    // Leaves 12.75, which the counter rounds down to 12.
    gems->AddGems(-87.25f);
    EXPECT_EQ(counter.text->GetText(), "12");
}

TEST_F(HudTest, EachButtonSendsItsCommandAndFeatureButtonsFollowTheirSwitch) {
    std::vector<std::string> sent;
    // Declared after sent, so the subscriptions end before the list they write to is destroyed.
    eng::rx::CompositeDisposable listening;
    for (const char* command :
         {"open-scheduler-popup", "open-quests-popup", "open-expedition-popup", "open-settings"})
        UiInputBus::On(command)
            .Subscribe([&sent, command](const eng::rx::Unit&) { sent.emplace_back(command); })
            .AddTo(listening);
    // Switched off before the quest button exists, so the handler has to hide it on injection and
    // not merely on a later change.
    features->Set(FeatureType::Tasks_List, false);

    std::vector<Button*> buttons;
    // The pointer argument is there for its type alone: it lets the compiler deduce Handler, and
    // the null passed in is never dereferenced.
    auto add = [&]<typename Handler>(Handler*) -> Handler& {
        eng::GameObject& object = world.scene.Root(Handler::Command);
        buttons.push_back(&object.AddComponent<Button>());
        auto& handler = object.AddComponent<Handler>();
        handler.timeButton = buttons.back();
        world.container.Inject(handler);
        return handler;
    };
    add(static_cast<TimeIndicatorButtonHandler*>(nullptr));
    auto& quests = add(static_cast<TaskButtonHandler*>(nullptr));
    add(static_cast<ExpeditionButtonHandler*>(nullptr));
    add(static_cast<SettingsClickHandler*>(nullptr));
    EXPECT_FALSE(quests.gameObject().ActiveSelf());
    features->Set(FeatureType::Tasks_List, true);
    EXPECT_TRUE(quests.gameObject().ActiveSelf());
    Frames(1);
    for (Button* button : buttons) {
        // The time of the last click is shared by the buttons, so it is set far back before each
        // one; otherwise clicks this close together could be taken for repeats.
        Button::SetLastClickTime(-100);
        button->ProcessClick();
    }
    // The order is that in which the buttons were added, with one command for each click.
    EXPECT_EQ(sent, (std::vector<std::string>{"open-scheduler-popup", "open-quests-popup",
                                              "open-expedition-popup", "open-settings"}));
    features->Set(FeatureType::Expedition_MainScreen, false);
    // Index 2 is the expedition button, the third one added. It was visible until now and has to
    // vanish without a frame in between.
    EXPECT_FALSE(buttons[2]->gameObject().ActiveSelf());
}

TEST_F(HudTest, MainScreenLayoutWiresEveryCounterClockAndButton) {
    HudTemplates::Register(*assets);
    eng::GameObject& root = world.scene.Root("MainScreen");
    eng::GameObject* screen = assets->Instantiate(HudTemplates::MainScreen, &root);
    ASSERT_NE(screen, nullptr);
    int counters = 0;
    int buttons = 0;
    int dots = 0;
    // Walks the tree with its own stack and goes through Children(), which lists inactive objects
    // as well, so parts that start hidden are counted too.
    std::vector<eng::GameObject*> stack{screen};
    while (!stack.empty()) {
        eng::GameObject* object = stack.back();
        stack.pop_back();
        for (eng::GameObject* child : object->Children())
            stack.push_back(child);
        // An object counts once, even if it carries several of these components. The clock is
        // among them, so the total below covers counters and clock together.
        if (object->GetComponent<EnergyIndicatorHandler>() ||
            object->GetComponent<ResourceBufferIndicator>() || object->GetComponent<GemsIndicator>() ||
            object->GetComponent<TimeIndicatorHandler>())
            ++counters;
        // Looks for the shared base type, which finds the four buttons whatever their concrete
        // handlers are.
        if (object->GetComponent<HudCommandButton>()) ++buttons;
        if (object->GetComponent<ReadyDotNotifier>()) ++dots;
    }
    EXPECT_EQ(counters, 5);
    EXPECT_EQ(buttons, 4);
    EXPECT_EQ(dots, 3);
    EXPECT_NE(screen->GetComponentInChildren<QuestUiController>(), nullptr);
    EXPECT_NE(screen->GetComponentInChildren<FirstQuestFollowHelper>(true), nullptr);
    // The template registry outlives the test, so the layout is taken out again for the next test
    // that registers it.
    LayoutTemplates::Unregister(HudTemplates::MainScreen);
}

TEST_F(HudTest, TheNotificationCardsSoundsAreTheShippedOnesThroughTheGivenMixer) {
    // A mixer made for this test, so finding its master group on the sources shows that the group
    // given to Register reached them.
    const auto sounds = eng::AudioMixer::Create("Sounds", {{"MasterVolume1", 0}});
    HudTemplates::Register(*assets, sounds->MasterGroup());
    eng::GameObject& root = world.scene.Root("MainScreen");
    eng::GameObject* screen = assets->Instantiate(HudTemplates::MainScreen, &root);
    ASSERT_NE(screen, nullptr);
    const auto* notifications = screen->GetComponentInChildren<LocalNotificationUIController>(true);
    ASSERT_NE(notifications, nullptr);
    for (const eng::AudioSource* source :
         {notifications->audioSource.Get(), notifications->audioSourceDaily.Get()}) {
        ASSERT_NE(source, nullptr);
        // Samples in the clip show that real audio was loaded and not just an empty placeholder.
        EXPECT_TRUE(source->Clip()->HasSamples());
        EXPECT_EQ(source->OutputAudioMixerGroup(), sounds->MasterGroup());
        // Building the screen must not make a sound by itself.
        EXPECT_FALSE(source->IsPlaying());
    }
    // The ordinary and the daily notification have to sound different, so a clip wired to both
    // sources would fail here.
    EXPECT_NE(notifications->audioSource->Clip(), notifications->audioSourceDaily->Clip());
    LayoutTemplates::Unregister(HudTemplates::MainScreen);
}

} // namespace
} // namespace game
