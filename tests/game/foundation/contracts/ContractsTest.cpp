// The values that saved data and designer data hold, and the shared contracts compiling together.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/json/Serializer.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/contracts/MainSchedulePhaseTypes.h"
#include "game/foundation/contracts/Resource.h"
#include "game/foundation/contracts/RewardType.h"
#include "game/foundation/contracts/SerializableKeyIdentifier.h"
#include "game/foundation/contracts/TaskType.h"

using namespace game;

// Checked at compile time: the build breaks if one of these interfaces loses its last pure virtual
// method.
static_assert(std::is_abstract_v<IAgent> && std::is_abstract_v<ILocationBuildView> &&
              std::is_abstract_v<ITemperatureProvider> && std::is_abstract_v<ILocationLinksProvider>);

// Saved and designer data hold the bare numbers, so a renumbered value would make existing data
// mean something else.
TEST(ContractsTest, EnumerationsKeepTheirSavedValues) {
    using P = MainSchedulePhaseTypes;
    EXPECT_EQ(static_cast<int>(P::None), 0);
    // The phases are single bits, so they can be combined: 2 + 4 + 8 + 16 gives the 30 of
    // Everything.
    EXPECT_EQ(static_cast<int>(P::Work), 2);
    EXPECT_EQ(static_cast<int>(P::Eat), 4);
    EXPECT_EQ(static_cast<int>(P::Sleep), 8);
    EXPECT_EQ(static_cast<int>(P::Expedition), 16);
    EXPECT_EQ(P::Work | P::Eat | P::Sleep | P::Expedition, P::Everything);
    EXPECT_TRUE(HasFlag(P::Everything, P::Sleep));
    // Work and Eat make 6, which shares no bit with the 8 of Sleep.
    EXPECT_FALSE(HasFlag(P::Work | P::Eat, P::Sleep));

    EXPECT_EQ(static_cast<int>(FurnaceMode::Mode2), 2);
    // The values go in steps of ten and not by position, so they must be written out in the
    // enumeration.
    EXPECT_EQ(static_cast<int>(TaskType::Order), 10);
    EXPECT_EQ(static_cast<int>(TaskType::DailyTask), 20);
    EXPECT_EQ(static_cast<int>(RewardType::Resource), 10);
    EXPECT_EQ(static_cast<int>(RewardType::Worker), 20);

    // Written as integers, and read back from them.
    EXPECT_EQ(eng::json::Serialize(P::Sleep).Value(), "8");
    EXPECT_EQ(eng::json::Deserialize<FurnaceMode>("1").Value(), FurnaceMode::Mode1);
    EXPECT_EQ(ToString(FurnaceMode::Mode1), "Mode1");
}

TEST(ContractsTest, NamedResourcesAndKeyedPairs) {
    EXPECT_EQ(Resource::Coal().Name, "coal");
    EXPECT_EQ(Resource::Energy().Name, "energy");
    EXPECT_EQ(Resource::Wood().Name, "wood");
    EXPECT_EQ(ResourceDto("wood").Name(), "wood");

    // The JSON names "Key" and "Value" are part of the data format and are spelled with capitals.
    const auto pair =
        eng::json::Deserialize<SerializableKeyIdentifier<int>>(R"({"Key": "stars", "Value": 3})");
    // Ends the test on a failed parse, before Value() is read.
    ASSERT_TRUE(pair.Ok()) << pair.Error();
    EXPECT_EQ(pair.Value().Key, "stars");
    EXPECT_EQ(pair.Value().Value, 3);
}
