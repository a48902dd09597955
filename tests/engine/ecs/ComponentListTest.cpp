/*
 * Checks how component classes get their names, their order and their indices, partly through
 * static_asserts that stop the build when they fail. A component's index is its position in a list
 * sorted by class name without regard to case. Contexts and matchers both work with that index, so
 * the later tests look up names, types and matchers by the same numbers that the asserts fix at
 * the top.
 */
#include <gtest/gtest.h>

#include "tests/engine/ecs/TestContexts.h"

namespace ecstest {
namespace {

using eng::ecs::IsSortedList;
using eng::ecs::detail::NameLess;

static_assert(TestEntity::IndexOf<DestroyComponent> == 0 && TestEntity::IndexOf<IdComponent> == 1 &&
              TestEntity::IndexOf<LinkedAgentComponent> == 2 && TestEntity::IndexOf<NameComponent> == 3 &&
              TestEntity::IndexOf<PositionComponent> == 4 && TestEntity::IndexOf<Visible> == 5);
static_assert(TestEntity::TotalComponents == 6 && AgentEntity::TotalComponents == 3);
// The same component is 4 in TestEntity and 2 here. An index has a meaning only together with its
// entity type.
static_assert(AgentEntity::IndexOf<PositionComponent> == 2);
// What a context's list must be; a list failing this does not compile.
static_assert(IsSortedList<IdComponent, PositionComponent> && !IsSortedList<PositionComponent, IdComponent>);
// Equal neighbours fail too, so the order is strict and a component cannot be listed twice.
static_assert(!IsSortedList<IdComponent, IdComponent>);

struct HeatComponent {
    float Value = 0;
};
// Has no Component suffix, so its short name equals its full name.
struct Frozen {};
// The nested class shows that the enclosing scope is left out of the name: InnerComponent, not
// Outer::InnerComponent.
struct Outer {
    struct InnerComponent {};
};
// Declares its name itself, which is what makes a template instantiation usable as a component.
template <class T> struct Boxed {
    static constexpr std::string_view Name = "BoxedComponent";
    T Value{};
};
static_assert(eng::ecs::Component<HeatComponent> && eng::ecs::Component<Boxed<int>>);
// A template without a declared name has no class name to read: it is no component.
template <class T> struct Unnamed {};
static_assert(!eng::ecs::Component<Unnamed<int>> && !eng::ecs::Component<int>);

TEST(ComponentListTest, ANameIsTheClassNameUnlessDeclaredAndItsShortFormDropsComponent) {
    using eng::ecs::ComponentNameOf;
    using eng::ecs::ShortNameOf;
    struct Case {
        std::string_view name;
        std::string_view shortName;
        std::string_view expectedName;
        std::string_view expectedShort;
    };
    for (const Case& c :
         {Case{ComponentNameOf<HeatComponent>(), ShortNameOf<HeatComponent>(), "HeatComponent", "Heat"},
          Case{ComponentNameOf<Frozen>(), ShortNameOf<Frozen>(), "Frozen", "Frozen"},
          Case{ComponentNameOf<Outer::InnerComponent>(), ShortNameOf<Outer::InnerComponent>(),
               "InnerComponent", "Inner"},
          Case{ComponentNameOf<Boxed<int>>(), ShortNameOf<Boxed<int>>(), "BoxedComponent", "Boxed"},
          Case{ComponentNameOf<PositionComponent>(), ShortNameOf<PositionComponent>(), "PositionComponent",
               "Position"}}) {
        EXPECT_EQ(c.name, c.expectedName);
        EXPECT_EQ(c.shortName, c.expectedShort);
    }
    using Listed = eng::ecs::ComponentList<Frozen, HeatComponent>;
    // The list gives short names here, while Infos keeps the full class name for the same
    // position.
    EXPECT_EQ(Listed::ShortNames(), (std::vector<std::string_view>{"Frozen", "Heat"}));
    EXPECT_EQ(Listed::Infos()[1].name, "HeatComponent");
}

TEST(ComponentListTest, OrderComparesWholeClassNamesWithoutRegardToCase) {
    struct Case {
        std::string_view before;
        std::string_view after;
    };
    // The first three pairs are orders the settlement's contexts rely on.
    for (const Case& c : {Case{"FurnaceBurnModeComponent", "FurnaceComponent"},
                          Case{"LocationBuildingsUpgradeProgress", "LocationComponent"},
                          Case{"ManufacturerCountAffector", "ManufactureResourcesInfoComponent"},
                          Case{"alpha", "Beta"}, Case{"Beta", "gamma"}, Case{"Id", "IdComponent"}}) {
        // Whole names decide: after "Furnace", B sorts before C, whereas the short form "Furnace"
        // would come ahead of "FurnaceBurnMode". Ignoring case matters too: after "Manufacture", r
        // and R count as equal and C precedes e, while a case-sensitive comparison would put R
        // before r and turn the pair round.
        EXPECT_TRUE(NameLess(c.before, c.after)) << c.before << " < " << c.after;
        EXPECT_FALSE(NameLess(c.after, c.before)) << c.after << " < " << c.before;
    }
    // Names that differ only in case are equivalent, so neither may sort before the other.
    EXPECT_FALSE(NameLess("Same", "sAME"));
    EXPECT_FALSE(NameLess("sAME", "Same"));
}

TEST(ComponentListTest, ContextKnowsNamesKindsAndTypesByIndex) {
    const TestContext context;
    const std::vector<std::string_view> expected{"Destroy", "Id",       "LinkedAgent",
                                                 "Name",    "Position", "Visible"};
    EXPECT_EQ(context.ComponentNames(), expected);
    EXPECT_EQ(context.Name(), "Test");
    EXPECT_EQ(context.TotalComponents(), 6);
    EXPECT_EQ(context.ComponentAt(4).name, "PositionComponent");
    EXPECT_EQ(context.ComponentAt(4).type, eng::ecs::TypeIdOf<PositionComponent>());
    EXPECT_FALSE(context.ComponentAt(4).isFlag);
    EXPECT_TRUE(context.ComponentAt(5).isFlag);
    EXPECT_TRUE(context.ComponentAt(0).isFlag);
    // Six components give the indices 0 to 5, so 6 is the first one out of range.
    EXPECT_THROW((void)context.ComponentAt(6), eng::ecs::EcsError);
}

TEST(ComponentListTest, PerComponentMatcherIsCachedAndNamed) {
    const eng::ecs::Matcher& first = Match<PositionComponent>();
    // Compares addresses: asking twice must return the same cached matcher, not an equal copy.
    EXPECT_EQ(&first, &Match<PositionComponent>());
    EXPECT_EQ(first.AllOfIndices(), std::vector<int>{4});
    EXPECT_EQ(first.ToString(), "AllOf(Position)");
    EXPECT_EQ(eng::ecs::Matchers<AgentEntity>::Of<PositionComponent>().ToString(), "AllOf(Position)");
    // The text is the same for both entity types, but the index is 2 instead of 4, so matching
    // text does not make the matchers interchangeable.
    EXPECT_EQ(eng::ecs::Matchers<AgentEntity>::Of<PositionComponent>().AllOfIndices(), std::vector<int>{2});
}

} // namespace
} // namespace ecstest
