// Half an hour of play after the tutorials, on the real first location with every board building
// up: a scripted player keeps the fire high on the furnace panel, taps each board's generator
// (declining the gem offers when a generator runs dry), drags like elements onto each other, fills
// the orders and daily tasks its boards then allow (through the task service, as a tap on the
// card does), claims the quests it completes and upgrades through the upgrade popup what has
// gathered its power and can be paid for. It builds nothing new and sends no expedition, so the
// quests that ask for those stay open. The settlement lives on: the days pass in the location's
// day seconds, the energy spent comes back with the orders' rewards, orders are filled, buildings
// go up and the colonists stay fed and warm. Between the player's turns the frames are a second
// long, and the device's clock goes with them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/InputReplay.h"
#include "game/board/model/IBoardService.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/ColonistComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/meta/orders/OrderRecords.h"
#include "game/meta/quests/BaseQuestModel.h"
#include "tests/game/scenes/BoardTutorialRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
const std::vector<std::string> Built = {"9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]",
                                        "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]",
                                        "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]",
                                        "877197e4-1476-4c04-8ae5-be18557433c6-[shelter-2]", Fireplace};
constexpr double SessionSeconds = 30 * 60;
// location-1's day (its time configuration).
constexpr double DaySeconds = 600;
// Game seconds between the player's turns, run in frames of a second.
constexpr int SecondsBetweenTurns = 30;
constexpr int GeneratorTapsPerTurn = 4;
constexpr int MergesPerTurn = 10;

struct Figures {
    int orders = 0;
    int dailyTasks = 0;
    int quests = 0;
    int upgrades = 0;
};

struct Session : test::BoardTutorialRun {
    // The chain's quests, claimed by a player past it.
    static constexpr std::array<const char*, 8> ChainQuests = {
        "build_shelter_1", "shelter_1_2",   "build_sawmill", "q_1_5",
        "wood_100",        "build_kitchen", "colonists_3",   "food_50"};

    explicit Session(uint64_t seed)
        : BoardTutorialRun(test::PastTheTutorials, Built, {}, [this, seed] {
              eng::Random::Shared().Seed(seed);
              for (const char* quest : ChainQuests)
                  device->SetInt(std::string(BaseQuestModel::RewardKeyPrefix) + "location-1" + quest, 1);
          }) {}

    [[nodiscard]] const LocationConfig& Config() const { return *location->Resolve<const LocationConfig>(); }
    [[nodiscard]] BuildingEntity* Building(const std::string& key) const {
        return GetEntityWithKey(Ecs().building, key);
    }
    [[nodiscard]] int Level(const std::string& key) const {
        const BuildingEntity* building = Building(key);
        return building && building->Has<UpgradeLevelComponent>()
                   ? building->Get<UpgradeLevelComponent>().Index
                   : -1;
    }
    [[nodiscard]] double Resource(const std::string& id) const {
        double total = 0;
        for (ResourcesBufferEntity* buffer : Ecs().resourcesBuffer.GetEntities())
            if (buffer->Has<ResourceKeyComponent>() && buffer->Get<ResourceKeyComponent>().ResourceId == id &&
                buffer->Has<ResourcesCountComponent>())
                total += buffer->Get<ResourcesCountComponent>().Value;
        return total;
    }
    [[nodiscard]] float Energy() const { return location->Resolve<IEnergyProvider>()->Value().Value(); }
    [[nodiscard]] float MaxEnergy() const { return location->Resolve<IEnergyProvider>()->MaxValue().Value(); }

    // Seconds of play in frames of a second; the device's clock goes with them (the generators'
    // capacity comes back by it).
    void Play(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            f->t.clock().Advance(eng::TimeSpan::FromSeconds(1));
            f->t.Frame(1.0);
        }
    }

    void Open(const std::string& building) {
        Button::SetLastClickTime(Button::NeverClicked);
        UiInputBus::Send<std::string>("open-building", building);
        f->Frames(12);
    }
    void Close() {
        TapPath("Planes/MergeTablePanel/Close");
        TapPath("Planes/FurnacePanel/Close");
    }
    void TapPath(const std::string& path) {
        eng::GameObject* object = eng::InputReplay::FindByPath(path);
        if (!object || !object->ActiveInHierarchy()) return;
        Tap(object);
        f->Frames(10);
    }

    // Closes the popups that offer gems; true when one was shown.
    bool ClosePopups() {
        bool closed = false;
        for (const char* popup : {"ResetGeneratorPopup", "NoEnergyPopup"}) {
            const std::string close = std::string("GuiManager/Popups/Shown/") + popup + "/Body/Close";
            eng::GameObject* button = eng::InputReplay::FindByPath(close);
            if (!button || !button->ActiveInHierarchy()) continue;
            TapPath(close);
            closed = true;
        }
        return closed;
    }

    // The fire kept high: the panel is opened only when it burns lower.
    void TendFire() {
        const BuildingEntity* furnace = Building(Fireplace);
        if (!furnace || furnace->Get<FurnaceBurnModeComponent>().Value == FurnaceMode::Mode2) return;
        Open(Fireplace);
        TapPath("Planes/FurnacePanel/Panel/Modes/High");
        Close();
    }

    // A drag of one of a pair of like elements onto the other, for the pairs of the open board;
    // a pair that does not merge (an element held in place, or the top of its chain) is left.
    int MergePairs(const std::string& board) {
        std::set<int> failed;
        int merges = 0;
        for (int attempt = 0; attempt < MergesPerTurn; ++attempt) {
            std::map<std::string, std::vector<int>> cells;
            for (int cell = 0; cell < 64; ++cell) {
                const std::string element = Cell(board, cell);
                if (!element.empty() && !failed.contains(cell)) cells[element].push_back(cell);
            }
            const auto pair = std::find_if(cells.begin(), cells.end(),
                                           [](const auto& entry) { return entry.second.size() >= 2; });
            if (pair == cells.end()) break;
            const int from = pair->second[0];
            const int to = pair->second[1];
            Drag(CellOnScreen(from), CellOnScreen(to));
            f->Frames(12);
            if (Cell(board, to) == pair->first) {
                failed.insert(from);
                failed.insert(to);
                continue;
            }
            ++merges;
        }
        return merges;
    }

    // Every order and daily task its board allows, filled from its card's building.
    void FillOrders(Figures& figures) {
        const auto tasks = location->Resolve<ITaskService>();
        std::vector<std::pair<std::string, bool>> done;
        for (const OrderReadOnlyPtr& order : tasks->GetOrders<OrderModelReadOnlyUI>())
            if (order && order->IsDone().Value()) done.emplace_back(order->TaskId(), false);
        for (const OrderReadOnlyPtr& task : tasks->GetDailyTasks<OrderModelReadOnlyUI>())
            if (task && task->IsDone().Value()) done.emplace_back(task->TaskId(), true);
        for (const auto& [id, daily] : done) {
            auto completing = tasks->CompleteTask(id);
            f->Frames(30);
            if (!completing.IsCompletedSuccessfully()) continue;
            ++(daily ? figures.dailyTasks : figures.orders);
        }
    }

    void ClaimQuests(Figures& figures) {
        const auto quests = location->Resolve<IQuestService>();

        std::vector<std::string> completed;
        for (const QuestPtr& quest : quests->QuestsToShow())
            if (quest && quest->IsCompleted() && !quest->IsRewardCollected) completed.push_back(quest->Id);
        for (const std::string& id : completed) {
            quests->CollectReward(id);
            f->Frames(30);
            ++figures.quests;
        }
    }

    void UpgradeWhatItCan(Figures& figures) {
        for (const std::string& key : Built) {
            const int before = Level(key);
            BuildingEntity* building = Building(key);
            // The popup is opened for a building that has gathered its power; the price decides.
            if (!building || building->Is<FullUpgradedComponent>() ||
                !building->Is<ReadyForUpgradeComponent>())
                continue;
            Button::SetLastClickTime(Button::NeverClicked);
            UiInputBus::Send<std::string>("open-upgrade-popup", key);
            f->Frames(40);
            eng::GameObject* action =
                eng::InputReplay::FindByPath("GuiManager/Popups/Shown/UpgradePopup/Body/Action");
            const Button* button = action ? action->GetComponent<Button>() : nullptr;
            if (button && button->IsEnabledButton()) {
                Tap(action);
                f->Frames(120);
            } else {
                TapPath("GuiManager/Popups/Shown/UpgradePopup/Body/Close");
            }
            if (Level(key) > before) ++figures.upgrades;
        }
    }

    void Turn(Figures& figures) {
        TendFire();
        for (const auto& building : Config().BuildingConfig()->Buildings()) {
            if (building.BoardId().empty() || !Building(building.BuildingId())) continue;
            if (!Building(building.BuildingId())->Is<Visible>()) continue;
            Open(building.BuildingId());
            if (!GameObjectIdentifier::Get(MergeTablePanelTemplate::BoardImageKey) || !FindBoardTutorial()) {
                Close();
                continue;
            }
            // A generator out of capacity or of energy offers its refill for gems: declined.
            for (int tap = 0; tap < GeneratorTapsPerTurn && !ClosePopups(); ++tap)
                TapPath("Planes/MergeTablePanel/Generate");
            ClosePopups();
            MergePairs(building.BoardId());
            FillOrders(figures);
            Close();
        }
        ClaimQuests(figures);
        UpgradeWhatItCan(figures);
    }
};

void PlayHalfAnHour(uint64_t seed) {
    SCOPED_TRACE(seed);
    eng::test::ScopedScreen screen{1080, 1920};
    Session run(seed);
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Ticking()) << "after the tutorials the clock runs";
    std::map<std::string, int> levels;
    for (const std::string& key : Built)
        levels[key] = run.Level(key);
    const eng::DateTime start = run.Location().Get<CurrentTimeComponent>().Value;
    Figures figures;
    float lowestEnergy = run.Energy();
    bool refilled = false;
    const double begun = run.f->t.Time().time;
    double played = 0;
    double nextReport = 0;
    while (played < SessionSeconds) {
        if (played >= nextReport) {
            std::printf(
                "[seed %llu] %4.0f min: orders %d, daily %d, quests %d, upgrades %d, energy %.0f/%.0f, "
                "wood %.0f, food %.0f\n",
                static_cast<unsigned long long>(seed), played / 60, figures.orders, figures.dailyTasks,
                figures.quests, figures.upgrades, run.Energy(), run.MaxEnergy(), run.Resource("gr_wood"),
                run.Resource("gr_food"));
            nextReport += 5 * 60;
        }
        // Spent energy comes back, by the game's time or by what the orders and quests pay: some
        // later look finds more than the lowest seen before it.
        run.Turn(figures);
        if (run.Energy() > lowestEnergy) refilled = true;
        lowestEnergy = std::min(lowestEnergy, run.Energy());
        run.Play(SecondsBetweenTurns);
        if (run.Energy() > lowestEnergy) refilled = true;
        lowestEnergy = std::min(lowestEnergy, run.Energy());
        played = run.f->t.Time().time - begun;
    }
    const double days =
        (run.Location().Get<CurrentTimeComponent>().Value - start).TotalSeconds() / (24.0 * 3600);
    std::printf(
        "[seed %llu] %4.0f min: orders %d, daily %d, quests %d, upgrades %d, energy %.0f/%.0f, wood %.0f, "
        "food %.0f, %.2f days\n",
        static_cast<unsigned long long>(seed), played / 60, figures.orders, figures.dailyTasks,
        figures.quests, figures.upgrades, run.Energy(), run.MaxEnergy(), run.Resource("gr_wood"),
        run.Resource("gr_food"), days);
    EXPECT_NEAR(days, played / DaySeconds, 0.1) << "a day in the location's day seconds";
    EXPECT_TRUE(refilled) << "spent energy comes back, lowest " << lowestEnergy;
    EXPECT_GT(figures.orders, 0);
    int raised = 0;
    for (const std::string& key : Built)
        if (run.Level(key) > levels[key]) ++raised;
    EXPECT_GT(raised, 0) << "a building goes up a level";
    for (ColonistsStatusEntity* status : run.Ecs().colonistsStatus.GetEntities()) {
        EXPECT_FALSE(status->Is<FrozenStatusComponent>()) << "warm";
        EXPECT_FALSE(status->Is<StarvingStatusComponent>()) << "fed";
    }
}

} // namespace

TEST(LongSessionTest, HalfAnHourAfterTheTutorialsTheSettlementLivesOn) {
    for (const uint64_t seed : {3ull, 11ull})
        PlayHalfAnHour(seed);
}
