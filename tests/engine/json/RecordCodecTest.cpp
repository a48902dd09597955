#include <array>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"

namespace {

enum class Kind { None, Generator, Chest };
enum class Side { Left, Right };

struct Cell {
    int Id = 0;
    std::string Name;
};

struct Board {
    std::string Key = "main";
    int Level = 3;
    int64_t Coins = 0;
    float Speed = 1.5f;
    double Ratio = 0;
    bool Active = true;
    Kind Type = Kind::None;
    Side Facing = Side::Left;
    std::vector<Cell> Cells;
    std::map<std::string, int> Counts;
    std::set<int> Opened;
    std::optional<std::string> Guid;
    std::optional<int> Hint; // left out when empty
    std::shared_ptr<Cell> Selected;
};

} // namespace

template <> struct eng::json::Codec<Side> {
    static constexpr std::array Names = {EnumName{Side::Left, "left"}, EnumName{Side::Right, "right"}};
};

template <> struct eng::json::Codec<Cell> {
    static constexpr auto Fields = std::make_tuple(Field("Id", &Cell::Id), Field("Name", &Cell::Name));
};

template <> struct eng::json::Codec<Board> {
    static constexpr auto Fields = std::make_tuple(
        Field("Key", &Board::Key), Field("Level", &Board::Level), Field("Coins", &Board::Coins),
        Field("Speed", &Board::Speed), Field("Ratio", &Board::Ratio), Field("Active", &Board::Active),
        Field("Type", &Board::Type), Field("Facing", &Board::Facing), Field("Cells", &Board::Cells),
        Field("Counts", &Board::Counts), Field("Opened", &Board::Opened), Field("guid", &Board::Guid),
        Field("Hint", &Board::Hint, WhenEmpty::Omit), Field("Selected", &Board::Selected));
};

namespace {

using eng::json::Deserialize;
using eng::json::Json;
using eng::json::Serialize;

Board FullBoard() {
    Board b;
    b.Key = "Location_Board_1_2";
    b.Level = -7;
    b.Coins = 9'007'199'254'740'993LL; // above 2^53: must not pass through a double
    b.Speed = 0.1f;
    b.Ratio = 2.5;
    b.Active = false;
    b.Type = Kind::Chest;
    b.Facing = Side::Right;
    b.Cells = {{1, "a"}, {2, "b"}};
    b.Counts = {{"wood", 5}, {"gems", 0}};
    b.Opened = {4, 1, 9};
    b.Guid = "3f2a";
    b.Hint = 0;
    b.Selected = std::make_shared<Cell>(Cell{8, "sel"});
    return b;
}

TEST(RecordCodecTest, RoundTripKeepsEveryValue) {
    const Board original = FullBoard();
    const auto text = Serialize(original);
    ASSERT_TRUE(text) << text.Error();
    const auto read = Deserialize<Board>(text.Value());
    ASSERT_TRUE(read) << read.Error();
    const Board& b = read.Value();
    EXPECT_EQ(b.Key, original.Key);
    EXPECT_EQ(b.Level, original.Level);
    EXPECT_EQ(b.Coins, original.Coins);
    EXPECT_EQ(b.Speed, original.Speed);
    EXPECT_EQ(b.Ratio, original.Ratio);
    EXPECT_EQ(b.Active, original.Active);
    EXPECT_EQ(b.Type, original.Type);
    EXPECT_EQ(b.Facing, original.Facing);
    ASSERT_EQ(b.Cells.size(), 2u);
    EXPECT_EQ(b.Cells[1].Id, 2);
    EXPECT_EQ(b.Cells[1].Name, "b");
    EXPECT_EQ(b.Counts, original.Counts);
    EXPECT_EQ(b.Opened, original.Opened);
    EXPECT_EQ(b.Guid, original.Guid);
    EXPECT_EQ(b.Hint, std::optional<int>(0));
    ASSERT_TRUE(b.Selected);
    EXPECT_EQ(b.Selected->Name, "sel");
    EXPECT_EQ(Serialize(b).Value(), text.Value());
}

TEST(RecordCodecTest, WritesMembersInDeclarationOrderWithNullsAndOmissions) {
    EXPECT_EQ(Serialize(Cell{7, "x"}).Value(), R"({"Id":7,"Name":"x"})");
    EXPECT_EQ(Serialize(Board{}).Value(),
              R"({"Key":"main","Level":3,"Coins":0,"Speed":1.5,"Ratio":0.0,"Active":true,"Type":0,)"
              R"("Facing":"left","Cells":[],"Counts":{},"Opened":[],"guid":null,"Selected":null})");
    // Map members keep the map's order, sets theirs: both sorted.
    EXPECT_NE(Serialize(FullBoard()).Value().find(R"("Counts":{"gems":0,"wood":5},"Opened":[1,4,9])"),
              std::string::npos);
}

TEST(RecordCodecTest, MissingMembersKeepTheirDefaults) {
    const Board empty = Deserialize<Board>("{}").Value();
    EXPECT_EQ(empty.Key, "main");
    EXPECT_EQ(empty.Level, 3);
    EXPECT_EQ(empty.Speed, 1.5f);
    EXPECT_TRUE(empty.Active);

    const Board some =
        Deserialize<Board>(R"({"Level":5,"Cells":[{"Name":"n"}],"Unknown":{"deep":[1]}})").Value();
    EXPECT_EQ(some.Level, 5);
    EXPECT_EQ(some.Key, "main");
    ASSERT_EQ(some.Cells.size(), 1u);
    EXPECT_EQ(some.Cells[0].Id, 0);
    EXPECT_EQ(some.Cells[0].Name, "n");
}

TEST(RecordCodecTest, NullMembersReadAsDefaultsAndEmptyOptionals) {
    const auto read = Deserialize<Board>(
        R"({"Key":null,"Level":null,"Speed":null,"Cells":[null,{"Id":2}],"Counts":null,"guid":null,"Selected":null})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().Key, "main");
    EXPECT_EQ(read.Value().Level, 3);
    EXPECT_EQ(read.Value().Speed, 1.5f);
    ASSERT_EQ(read.Value().Cells.size(), 2u);
    EXPECT_EQ(read.Value().Cells[0].Id, 0);
    EXPECT_EQ(read.Value().Cells[1].Id, 2);

    // Reading into a value that has optionals set: null empties them, absence keeps them.
    Board board = FullBoard();
    eng::json::Serializer().Read(Json::parse(R"({"guid":null,"Selected":null})"), board);
    EXPECT_FALSE(board.Guid);
    EXPECT_FALSE(board.Selected);
    EXPECT_EQ(board.Hint, std::optional<int>(0));
}

TEST(RecordCodecTest, EnumsAsIntegersOrNames) {
    Board b;
    b.Type = Kind::Generator;
    b.Facing = static_cast<Side>(7); // no name: written as its number
    const Json json = eng::json::ToJson(b).Value();
    EXPECT_EQ(json["Type"], 1);
    EXPECT_EQ(json["Facing"], 7);
    EXPECT_EQ(Deserialize<Board>(R"({"Facing":"right","Type":2})").Value().Facing, Side::Right);
    EXPECT_EQ(Deserialize<Board>(R"({"Facing":1})").Value().Facing, Side::Right);
    EXPECT_EQ(Deserialize<Board>(R"({"Type":2})").Value().Type, Kind::Chest);
}

TEST(RecordCodecTest, FloatsWriteTheShortestTextThatReadsBack) {
    for (const float value : {0.1f, 1.0f / 3.0f, 1e-8f, 16777216.0f, 3.4e38f, -0.0f}) {
        Board b;
        b.Speed = value;
        const auto back = Deserialize<Board>(Serialize(b).Value());
        EXPECT_EQ(back.Value().Speed, value) << Serialize(b).Value();
    }
    Board b;
    b.Speed = 0.1f;
    EXPECT_NE(Serialize(b).Value().find(R"("Speed":0.1,)"), std::string::npos) << Serialize(b).Value();
}

TEST(RecordCodecTest, WholeNumbersWrittenAsFloatsReadIntoIntegers) {
    const auto read = Deserialize<Board>(R"({"Level":4.0,"Coins":-2e3})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().Level, 4);
    EXPECT_EQ(read.Value().Coins, -2000);
}

TEST(RecordCodecTest, WrongShapesFailWithThePathOfTheMember) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"Level":"high"})", "at 'Level': expected an integer, found string"},
        {R"({"Level":2.5})", "at 'Level': expected an integer, found number"},
        {R"({"Level":3000000000})", "at 'Level': number out of range"},
        {R"({"Speed":1e300})", "at 'Speed': number out of range for a float"},
        {R"({"Active":1})", "at 'Active': expected a boolean, found number"},
        {R"({"Key":{}})", "at 'Key': expected a string, found object"},
        {R"({"Cells":[{"Id":1},{"Id":"x"}]})", "at 'Cells[1].Id': expected an integer, found string"},
        {R"({"Cells":{}})", "at 'Cells': expected an array, found object"},
        {R"({"Counts":{"wood":"many"}})", "at 'Counts.wood': expected an integer, found string"},
        {R"({"Opened":[1,true]})", "at 'Opened[1]': expected an integer, found boolean"},
        {R"({"Facing":"up"})", "at 'Facing': unknown name 'up'"},
        {R"({"Selected":[]})", "at 'Selected': expected an object, found array"},
        {R"([1,2])", "expected an object, found array"},
    };
    for (const Case& c : cases) {
        const auto read = Deserialize<Board>(c.text);
        ASSERT_FALSE(read) << c.text;
        EXPECT_EQ(read.Error().rfind(c.error, 0), 0u) << c.text << " gave " << read.Error();
    }
}

TEST(RecordCodecTest, MalformedTextIsAnErrorResult) {
    for (const char* text : {"", "{", R"({"Level":})", "nul", R"({"Key":"a" "Level":1})", "{} trailing"}) {
        const auto read = Deserialize<Board>(text);
        ASSERT_FALSE(read) << text;
        EXPECT_EQ(read.Error().rfind("invalid JSON: ", 0), 0u) << read.Error();
    }
}

TEST(RecordCodecTest, GenericValuesParseAndKeepMemberOrder) {
    const auto json = Deserialize<Json>(R"({"view":"chest","whole":true,"a":1})");
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (auto it = json.Value().begin(); it != json.Value().end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"view", "whole", "a"}));
    EXPECT_EQ(Serialize(std::vector<int>{1, 2, 3}).Value(), "[1,2,3]");
    EXPECT_EQ(Deserialize<std::vector<std::string>>(R"(["a","b"])").Value(),
              (std::vector<std::string>{"a", "b"}));
}

} // namespace
