// The engine's run state is one set per App: a fresh App starts from defaults, the state of the
// App that runs comes back when a later one goes, and without an App the detached set serves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/AppStates.h"
#include "engine/core/Random.h"

namespace {

struct Counter {
    int value = 0;
};

// Uses a counter when made, and records its end in a journal that outlives it.
struct Witness {
    static std::vector<std::string>* journal;
    Witness() { (void)eng::AppState<Counter>(); }
    ~Witness() { journal->push_back("witness"); }
};
std::vector<std::string>* Witness::journal = nullptr;

struct Last {
    ~Last() { Witness::journal->push_back("last"); }
};

} // namespace

TEST(AppStatesTest, EachAppHasItsOwnStateAndTheEarlierComesBackWhenALaterAppGoes) {
    eng::App first;
    eng::AppState<Counter>().value = 3;
    {
        eng::App second;
        EXPECT_EQ(eng::AppState<Counter>().value, 0) << "a fresh App starts from defaults";
        eng::AppState<Counter>().value = 5;
        EXPECT_EQ(eng::StatesOf(first).Get<Counter>().value, 3);
    }
    EXPECT_EQ(eng::AppState<Counter>().value, 3);
}

TEST(AppStatesTest, WithoutAnAppTheDetachedSetServesAndOutlivesTheApps) {
    eng::AppState<Counter>().value = 7;
    {
        eng::App app;
        EXPECT_EQ(eng::AppState<Counter>().value, 0);
    }
    EXPECT_EQ(eng::AppState<Counter>().value, 7);
    eng::AppState<Counter>().value = 0;
}

TEST(AppStatesTest, StatesGoNewestFirstWithTheirApp) {
    std::vector<std::string> journal;
    Witness::journal = &journal;
    {
        eng::App app;
        (void)eng::AppState<Witness>();
        (void)eng::AppState<Last>();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"last", "witness"}));
}

TEST(AppStatesTest, TheSharedGeneratorStartsFromItsSeedWithEachApp) {
    uint64_t firstDraw = 0;
    {
        eng::App app;
        firstDraw = eng::Random::Shared().NextUInt64();
        (void)eng::Random::Shared().NextUInt64();
    }
    eng::App app;
    EXPECT_EQ(eng::Random::Shared().NextUInt64(), firstDraw);
}
