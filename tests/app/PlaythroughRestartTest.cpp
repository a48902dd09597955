// The scripted playthrough, killed and started again: the game is killed (SIGKILL, a fresh process
// each time) right after an event of a tutorial, started again on the same data folder, and the
// script goes on from there. The chain goes on where it stood: no tutorial that was through runs
// again, every claimed quest's reward is granted once (none twice, none lost), and the settlement
// the killed game left agrees with what it had claimed and built.
//
// How a killed run goes on: a tutorial that was cut short starts again from its beginning and
// passes over what the player already did (a building that stands, an upgrade made). The restarted
// run plays the script from that tutorial's first action on, at the same times as in a fresh game
// (a tutorial never shows its next step later after a restart than in a fresh game, and it waits
// for the tap). The script is read as it is, so a longer script only makes the runs longer.
//
// The board's generators draw from the run's random numbers, and a restarted process draws anew:
// the script's merges on a board lead that board's tutorial only in a run that did not restart
// before it. A kill point before such a board tutorial plays the restarted run up to the last link
// before it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/SqliteStorage.h"
#include "tests/app/BinaryRun.h"

namespace {

namespace fs = std::filesystem;
using app::test::TempDir;
using nlohmann::json;

constexpr const char* Seed = "3";
// Simulated seconds per frame, as the playthrough's own test plays it.
constexpr double FrameTime = 0.1;
// Seconds played after the script's last action, for what it starts to play out.
constexpr double AfterTheScript = 20;

json Script() {
    std::ifstream in(THAWLINE_PLAYTHROUGH);
    return json::parse(in);
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An event of the product analytics, by its name and one of its parameters.
struct Event {
    std::string name;
    std::string param;
    std::string value;

    [[nodiscard]] bool Is(const json& call) const {
        if (call.value("name", "") != name) return false;
        const json& params = call["params"];
        if (!params.contains(param)) return false;
        const json& actual = params[param];
        return (actual.is_string() ? actual.get<std::string>() : actual.dump()) == value;
    }
};

// What the product analytics received on a data folder, by run.
struct Analytics {
    struct Run {
        std::vector<std::string> steps;   // "tutorial" events' steps, in order
        std::vector<std::string> rewards; // "reward" events: origin, type and amount
        std::vector<json> events;         // every event, in order
    };
    std::vector<Run> runs;

    static Analytics Read(const fs::path& dataDir) {
        Analytics analytics;
        std::ifstream file(dataDir / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const auto call = json::parse(line, nullptr, false);
            if (call.is_discarded() || call.value("network", "") != "product-analytics") continue;
            if (call.value("call", "") == "StartSession") analytics.runs.emplace_back();
            if (analytics.runs.empty() || call.value("call", "") != "LogEvent") continue;
            Run& run = analytics.runs.back();
            const std::string name = call.value("name", "");
            if (name == "tutorial") run.steps.push_back(call["params"].value("step", ""));
            if (name == "reward") run.rewards.push_back(call["params"].dump());
            run.events.push_back(call);
        }
        return analytics;
    }
    [[nodiscard]] std::vector<std::string> AllRewards() const {
        std::vector<std::string> all;
        for (const Run& run : runs)
            all.insert(all.end(), run.rewards.begin(), run.rewards.end());
        std::sort(all.begin(), all.end());
        return all;
    }
};

// The values of the progress file whose keys start with the prefix, read without writing (also
// while the game runs; a file the game holds locked reads as empty).
std::map<std::string, std::string> Stored(const fs::path& dataDir, const std::string& prefix) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((dataDir / eng::SqliteStorage::FileName).c_str(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT key, value FROM entries WHERE substr(key, 1, ?1) = ?2", -1, &rows,
                           nullptr);
        if (rows) {
            sqlite3_bind_int(rows, 1, static_cast<int>(prefix.size()));
            sqlite3_bind_text(rows, 2, prefix.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(rows) == SQLITE_ROW)
                values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return values;
}

std::vector<std::string> PassedTutorials(const fs::path& dataDir) {
    const auto stored = Stored(dataDir, "_Passed_Tutorials_");
    if (stored.empty()) return {};
    const auto passed = json::parse(stored.begin()->second, nullptr, false);
    return passed.is_array() ? passed.get<std::vector<std::string>>() : std::vector<std::string>{};
}

// The rewards of a resource stored in the queue of what the player is still to be shown: a reward
// claimed is granted once its flight to the counter has been shown, at the next start if need be.
double Queued(const fs::path& dataDir, const std::string& element) {
    double count = 0;
    for (const auto& [key, text] : Stored(dataDir, "_notified_elements_")) {
        const auto queue = json::parse(text, nullptr, false);
        if (!queue.is_array()) continue;
        for (const json& entry : queue)
            for (const json& reward : entry.value("data", json::object()).value("rewards", json::array()))
                if (reward.value("element", "") == element) count += std::stod(reward.value("count", "0"));
    }
    return count;
}

// The stored buildings' levels by building key, of the buildings that stand.
std::map<std::string, int> StoredBuildings(const fs::path& dataDir) {
    std::map<std::string, int> levels;
    for (const auto& [key, text] : Stored(dataDir, "__location__building__")) {
        const auto buildings = json::parse(text, nullptr, false);
        if (buildings.is_discarded()) continue;
        for (const json& building : buildings.value("buildingInfos", json::array())) {
            if (!building.value("isOpened", false)) continue;
            int level = -1;
            for (const json& part : building.value("buildingProcess", json::array()))
                if (part.value("Key", "") == "upgrade_level") {
                    const auto value = json::parse(part.value("Value", "{}"), nullptr, false);
                    if (value.is_object()) level = value.value("value", -1);
                }
            levels[building.value("buildingKey", "")] = level;
        }
    }
    return levels;
}

// What the progress holds of the chain and of the rewards.
struct Progress {
    std::vector<std::string> passed;
    std::map<std::string, std::string> rewardMarks; // the claimed rewards' marks ("Reward<quest>")
    std::map<std::string, int> buildings;

    static Progress Read(const fs::path& dataDir) {
        return {PassedTutorials(dataDir), Stored(dataDir, "Reward"), StoredBuildings(dataDir)};
    }
};

struct Process {
    int code = -1; // exit code; -1 when killed
    bool killed = false;
    std::string output;
};

// The frames that play the script through.
int FramesFor(const json& script) {
    double last = 0;
    for (const json& action : script)
        last = std::max(last, action.value("at", 0.0));
    return static_cast<int>((last + AfterTheScript) / FrameTime);
}

// Runs the game headless on the data folder with the script; killed (SIGKILL) as soon as killWhen
// holds, when given.
Process Play(const fs::path& dataDir, const fs::path& script, const std::function<bool()>& killWhen = {}) {
    const fs::path output = dataDir.string() + ".output.txt";
    const std::string command =
        "exec env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(THAWLINE_BINARY) +
        "' --headless --frames " + std::to_string(FramesFor(json::parse(ReadFile(script)))) + " --dt " +
        std::to_string(FrameTime) + " --seed " + Seed + " --data-dir '" + dataDir.string() + "' --input '" +
        script.string() + "' >'" + output.string() + "' 2>&1";
    Process process;
    const pid_t pid = fork();
    if (pid < 0) return process;
    if (pid == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    while (true) {
        if (waitpid(pid, &status, WNOHANG) == pid) break;
        if (killWhen && killWhen()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            process.killed = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    process.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    process.output = ReadFile(output);
    return process;
}

// The playthrough without a break. Every kill point compares with it, so it is played once for
// all the test processes: beside the binary, under a lock, for as long as the binary and the script
// stay the same.
struct Reference {
    Analytics analytics;
    Progress progress;
    std::string failure; // the run's output when it failed

    static const Reference& Get() {
        static const Reference reference = Make();
        return reference;
    }

private:
    static Reference Make() {
        const fs::path folder = fs::path(THAWLINE_BINARY).parent_path() / "playthrough-reference";
        fs::create_directories(folder);
        const std::string script = ReadFile(THAWLINE_PLAYTHROUGH);
        const std::string key =
            std::to_string(std::hash<std::string>{}(script)) + " " +
            std::to_string(fs::last_write_time(THAWLINE_BINARY).time_since_epoch().count()) + " " +
            std::to_string(fs::file_size(THAWLINE_BINARY));
        const int lock = open((folder / "lock").c_str(), O_CREAT | O_RDWR, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        Reference reference;
        const fs::path data = folder / "data";
        if (ReadFile(folder / "key") != key) {
            std::error_code ec;
            fs::remove(folder / "key", ec);
            fs::remove_all(data, ec);
            const Process run = Play(data, THAWLINE_PLAYTHROUGH);
            if (run.code == 0)
                std::ofstream(folder / "key") << key;
            else
                reference.failure = run.output;
        }
        reference.analytics = Analytics::Read(data);
        reference.progress = Progress::Read(data);
        if (lock >= 0) {
            flock(lock, LOCK_UN);
            close(lock);
        }
        return reference;
    }
};

// An action of the script: the nth whose JSON text holds the text.
struct Action {
    std::string text;
    int nth = 1;

    // Its index in the script; the script's size when there is none.
    [[nodiscard]] size_t In(const json& script) const {
        int seen = 0;
        for (size_t i = 0; i < script.size(); ++i)
            if (script[i].dump().find(text) != std::string::npos && ++seen == nth) return i;
        return script.size();
    }
};

struct KillPoint {
    std::string name;
    Event after; // the game is killed right after this event was sent
    // The first action the restarted run plays: the cut-short tutorial's first.
    Action resumeAt;
    // The steps the restarted run sends again before those that came after the kill: the tutorial
    // that was cut short starts over and passes over what was done.
    std::vector<std::string> again;
    // The last action the restarted run plays, and the last link it must pass; none: the script's
    // end and the whole chain the reference passed.
    Action until{};
    std::string untilPassed{};
    // The building the cut-short tutorial upgrades: the killed game has stored the upgrade, so the
    // tutorial passes over it and the restarted run leaves out the upgrade's two taps.
    std::string upgrades{};
    // Seconds after the restarted run's last action at which it is played again: a restarted game
    // shows the quest list at its default length until a tutorial limits it again (the limits are
    // not stored), so a claim may find more quests complete than in a fresh game.
    std::vector<double> lastAgainAfter{};
};

// The playthrough's script from the kill point's first action to its last.
fs::path RestartScript(const fs::path& folder, const KillPoint& point, bool upgradeKept) {
    const json script = Script();
    size_t from = point.resumeAt.In(script);
    if (upgradeKept) from += 2;
    const size_t to = point.until.text.empty() ? script.size() - 1 : point.until.In(script);
    json kept = json::array();
    for (size_t i = from; i <= to && i < script.size(); ++i)
        kept.push_back(script[i]);
    const json last = kept.empty() ? json::object() : kept.back();
    for (const double after : point.lastAgainAfter) {
        json again = last;
        again["at"] = last.value("at", 0.0) + after;
        kept.push_back(again);
    }
    const fs::path path = folder / "restarted.json";
    std::ofstream(path) << kept.dump(1);
    return path;
}

// Watches the analytics log of a run for the event: reads only what was added since the last look
// and looks at the lines' text, so that the game is killed within a few frames of the event.
class Watch {
public:
    Watch(fs::path file, const Event& event)
        : _file(std::move(file)), _name("\"name\":\"" + event.name + "\""),
          _param("\"" + event.param + "\":\"" + event.value + "\""),
          _number("\"" + event.param + "\":" + event.value + ",") {}

    [[nodiscard]] bool Sent() {
        std::ifstream in(_file);
        in.seekg(static_cast<std::streamoff>(_read));
        for (std::string line; std::getline(in, line);) {
            if (in.eof()) break; // a line still being written is read again next time
            _read += line.size() + 1;
            if (line.find("product-analytics") != std::string::npos &&
                line.find(_name) != std::string::npos &&
                (line.find(_param) != std::string::npos || line.find(_number) != std::string::npos))
                return true;
        }
        return false;
    }

private:
    fs::path _file;
    std::string _name;
    std::string _param;
    std::string _number;
    size_t _read = 0;
};

// The level of the stored building whose key holds the text; -1 when none is stored built.
int StoredLevel(const std::map<std::string, int>& buildings, const std::string& key) {
    for (const auto& [building, level] : buildings)
        if (building.find(key) != std::string::npos) return level;
    return -1;
}

// The resource rewards of the location's quests, by quest id, as "type amount".
std::map<std::string, std::vector<std::string>> QuestRewards() {
    std::map<std::string, std::vector<std::string>> rewards;
    const json quests = json::parse(ReadFile("content/location-1/tasks/Quests.json"));
    for (const json& quest : quests.at("_quests"))
        for (const json& reward : json::parse(quest.value("Rewards", "[]")))
            if (reward.value("Type", "") == "resource")
                rewards[quest.value("Id", "")].push_back(
                    reward.value("Name", "") + " " +
                    std::to_string(std::stod(reward.value("TotalCount", "0"))));
    return rewards;
}

// The quests' rewards the analytics saw granted over all the runs, and those still queued, as
// "type amount"; the other rewards as their parameters.
struct Granted {
    std::vector<std::string> quests;
    std::vector<std::string> others;

    static Granted Read(const fs::path& dataDir) {
        Granted granted;
        for (const Analytics::Run& run : Analytics::Read(dataDir).runs)
            for (const json& event : run.events) {
                if (event.value("name", "") != "reward") continue;
                const json& params = event["params"];
                if (params.value("reward_origin", "") == "quests")
                    granted.quests.push_back(params.value("reward_type", "") + " " +
                                             std::to_string(params.value("reward_amount", 0.0)));
                else
                    granted.others.push_back(params.dump());
            }
        for (const std::string element : {"gr_wood", "gr_food"})
            if (const double queued = Queued(dataDir, element); queued > 0)
                granted.quests.push_back(element + " " + std::to_string(queued));
        std::sort(granted.quests.begin(), granted.quests.end());
        std::sort(granted.others.begin(), granted.others.end());
        return granted;
    }
};

class PlaythroughRestartTest : public ::testing::TestWithParam<KillPoint> {};

TEST_P(PlaythroughRestartTest, TheKilledGameGoesOnWhereTheChainStoodWithEachRewardOnce) {
    const KillPoint& point = GetParam();
    const Reference& reference = Reference::Get();
    ASSERT_EQ(reference.failure, "");
    ASSERT_EQ(reference.analytics.runs.size(), 1u);
    const auto& events = reference.analytics.runs.front().events;
    const auto kill =
        std::find_if(events.begin(), events.end(), [&point](const json& e) { return point.after.Is(e); });
    ASSERT_NE(kill, events.end()) << "the playthrough does not reach " << point.after.value;
    std::vector<std::string> before; // the steps sent by the time of the kill
    for (auto e = events.begin(); e <= kill; ++e)
        if (e->value("name", "") == "tutorial") before.push_back((*e)["params"].value("step", ""));
    const std::vector<std::string>& steps = reference.analytics.runs.front().steps;
    const std::vector<std::string>& passedLinks = reference.progress.passed;
    const auto untilPassed = point.untilPassed.empty()
                                 ? passedLinks.end()
                                 : std::find(passedLinks.begin(), passedLinks.end(), point.untilPassed) + 1;
    ASSERT_LE(untilPassed, passedLinks.end()) << point.untilPassed << " is not passed in a fresh game";

    TempDir dir;
    const fs::path data = dir.path / "data";
    Watch watch(data / "analytics.jsonl", point.after);
    const Process killed = Play(data, THAWLINE_PLAYTHROUGH, [&watch] { return watch.Sent(); });
    ASSERT_TRUE(killed.killed) << killed.output;
    EXPECT_EQ(Analytics::Read(data).runs.at(0).steps, before);
    // What the killed game left stored agrees: no building stands higher than the game made it.
    const Progress atTheKill = Progress::Read(data);
    for (const auto& [building, level] : atTheKill.buildings)
        EXPECT_LE(level, StoredLevel(reference.progress.buildings, building)) << building;
    const bool upgradeKept =
        !point.upgrades.empty() && StoredLevel(atTheKill.buildings, point.upgrades) ==
                                       StoredLevel(reference.progress.buildings, point.upgrades);
    // An upgrade is committed as it is made, before it is reported.
    if (!point.upgrades.empty()) {
        EXPECT_TRUE(upgradeKept) << point.upgrades << " was not stored";
    }

    const Process restarted = Play(data, RestartScript(dir.path, point, upgradeKept));
    ASSERT_EQ(restarted.code, 0) << restarted.output;
    EXPECT_EQ(restarted.output.find("[error]"), std::string::npos) << restarted.output;

    const Analytics analytics = Analytics::Read(data);
    ASSERT_EQ(analytics.runs.size(), 2u);
    // The restarted run sends the steps that came after the kill, after those of the cut-short
    // tutorial's new start, and passes the links that followed, up to its last.
    const Progress progress = Progress::Read(data);
    EXPECT_EQ(progress.passed, std::vector<std::string>(passedLinks.begin(), untilPassed));
    std::vector<std::string> rest = point.again;
    rest.insert(rest.end(), steps.begin() + static_cast<std::ptrdiff_t>(before.size()), steps.end());
    if (point.until.text.empty()) {
        EXPECT_EQ(analytics.runs[1].steps, rest);
        EXPECT_EQ(progress.buildings, reference.progress.buildings);
    } else {
        ASSERT_LE(analytics.runs[1].steps.size(), rest.size());
        EXPECT_EQ(analytics.runs[1].steps,
                  std::vector<std::string>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(
                                                                            analytics.runs[1].steps.size())));
    }

    // Each claimed quest's rewards were granted once, or wait in the queue to be shown.
    const auto rewards = QuestRewards();
    std::vector<std::string> claimed;
    for (const auto& [mark, value] : progress.rewardMarks)
        for (const auto& [quest, given] : rewards)
            if (mark == "Rewardlocation-1" + quest) claimed.insert(claimed.end(), given.begin(), given.end());
    std::sort(claimed.begin(), claimed.end());
    const Granted granted = Granted::Read(data);
    EXPECT_EQ(granted.quests, claimed);
    // The other rewards come at most as often as in a fresh game.
    std::vector<std::string> fresh;
    for (const json& event : events)
        if (event.value("name", "") == "reward" && event["params"].value("reward_origin", "") != "quests")
            fresh.push_back(event["params"].dump());
    std::sort(fresh.begin(), fresh.end());
    EXPECT_TRUE(std::includes(fresh.begin(), fresh.end(), granted.others.begin(), granted.others.end()));
}

const std::string Claim = "t_claim_all_quests/";
const std::string MergeTableUpgrade = "Planes/MergeTablePanel/Top/UpgradeRoot/Upgrade";
// The last link before the sawmill's second board tutorial, and the claim after the second
// shelter, the last link before the kitchen's board tutorial.
const Action BeforeTheSawmillsQuest{Claim, 2};
const Action TheClaimAfterTheSecondShelter{Claim, 4};

INSTANTIATE_TEST_SUITE_P(KillPoints, PlaythroughRestartTest,
                         ::testing::Values(
                             // The first shelter, with its build zone shown.
                             KillPoint{"InTheFirstShelter",
                                       {"tutorial", "step", "dorm1_plus_click"},
                                       {"t_1/"},
                                       {"start", "dorm1_plus_click"},
                                       BeforeTheSawmillsQuest,
                                       "_ClaimAllQuests-1"},
                             // The shelter's upgrade, with its upgrade popup open.
                             KillPoint{"InTheShelterUpgrade",
                                       {"tutorial", "step", "dorms_upgrade_click"},
                                       {MergeTableUpgrade},
                                       {"dorms_upgrade_click"},
                                       BeforeTheSawmillsQuest,
                                       "_ClaimAllQuests-1"},
                             // The fireplace, once the fire burns.
                             KillPoint{"OnceTheFireBurns",
                                       {"tutorial", "step", "fire_on"},
                                       {"Planes/FurnacePanel/Panel/Modes/Low"},
                                       {"fire_on"},
                                       BeforeTheSawmillsQuest,
                                       "_ClaimAllQuests-1"},
                             // The sawmill, with its build zone shown.
                             KillPoint{"InTheSawmillsBuild",
                                       {"tutorial", "step", "sawmill_plus_click"},
                                       {"build-sawmill-tutorial/"},
                                       {"sawmill_plus_click"},
                                       BeforeTheSawmillsQuest,
                                       "_ClaimAllQuests-1"},
                             // The fireplace's upgrade, as it is made.
                             KillPoint{"AsTheFireplaceIsUpgraded",
                                       {"building_upgrade", "building", "fireplace"},
                                       {"Planes/FurnacePanel/Top/UpgradeRoot/Upgrade"},
                                       {},
                                       BeforeTheSawmillsQuest,
                                       "_ClaimAllQuests-1",
                                       "[fireplace]"},
                             // The sawmill's upgrade, as it is made.
                             KillPoint{"AsTheSawmillIsUpgraded",
                                       {"building_upgrade", "building", "sawmill"},
                                       {MergeTableUpgrade, 2},
                                       {},
                                       {},
                                       {},
                                       "[saws]"},
                             // The kitchen, with its build zone shown.
                             KillPoint{"InTheKitchensBuild",
                                       {"tutorial", "step", "kitchen_plus_click"},
                                       {"build-kitchen-tutorial/"},
                                       {"quest5_claim", "quest6_go", "kitchen_plus_click"},
                                       TheClaimAfterTheSecondShelter,
                                       "_ClaimAllQuests2",
                                       {},
                                       {6}},
                             // The second shelter, with its build zone shown.
                             KillPoint{"InTheSecondShelter",
                                       {"tutorial", "step", "dorm2_plus_click"},
                                       {"build-hostel-2-tutorial/"},
                                       {"dorm2_plus_click"},
                                       TheClaimAfterTheSecondShelter,
                                       "_ClaimAllQuests2",
                                       {},
                                       {6}},
                             // The kitchen's upgrade, as it is made.
                             KillPoint{"AsTheKitchenIsUpgraded",
                                       {"building_upgrade", "building", "kitchen"},
                                       {MergeTableUpgrade, 3},
                                       {},
                                       {},
                                       {},
                                       "[kitchen]"}),
                         [](const ::testing::TestParamInfo<KillPoint>& kill) { return kill.param.name; });

} // namespace
