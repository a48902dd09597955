/*
 * Checks the merge rules on two small chains, a-b-c and x-b-y, which overlap in b. Elements are
 * built with prefixed ids, looked up in a fake list of chains, and judged by their place in the
 * chain and by the components they carry. The fixture builds the chains anew for each test, so no
 * test depends on another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/ElementsChain.h"
#include "tests/game/board/BoardFakes.h"

using namespace game;
using game::test::MakeElement;

namespace {

std::shared_ptr<const ElementsChain> Chain(const std::vector<std::string>& names) {
    auto chain = std::make_shared<ElementsChain>();
    for (const std::string& name : names)
        chain->Chain.emplace_back(MakeElement(name));
    return chain;
}

// Chains are made from bare names but hold prefixed ids, so the prefix is added here to let
// Element("a") match the entry made from "a".
BoardElementDto Element(const std::string& name, MergeElementComponents components = {}) {
    return BoardElementDto("KVL_" + name, std::move(components));
}

class ChainRulesTest : public ::testing::Test {
protected:
    ChainRulesTest() { chains.chains = {Chain({"a", "b", "c"}), Chain({"x", "b", "y"})}; }
    game::test::FakeChains chains;
};

} // namespace

TEST_F(ChainRulesTest, ChainElementsAreTheIdsInChainOrder) {
    EXPECT_EQ(chains.chains[0]->ChainElements(), (std::vector<std::string>{"KVL_a", "KVL_b", "KVL_c"}));
    EXPECT_EQ(chains.chains[0]->IndexOf("KVL_c"), 2);
    EXPECT_EQ(chains.chains[0]->IndexOf("c"), -1) << "ids carry their prefix";
    EXPECT_EQ(chains.chains[0]->IndexOf("KVL_"), -1);
}

TEST_F(ChainRulesTest, MergeableAlongTheChainButNotAtItsEnd) {
    struct Case {
        BoardElementDto element;
        bool mergeable;
        const char* what;
    };
    // In a-b-c, a and b have a successor, while c at index 2 of 3 has none.
    const Case cases[] = {
        {Element("a"), true, "first"},
        {Element("b"), true, "middle"},
        {Element("c"), false, "the last element never merges"},
        {Element("a", {std::make_shared<HiderElementComponent>()}), false, "hidden"},
        {Element("a", {std::make_shared<BlockerElementComponent>()}), true, "blocked elements still merge"},
        {Element("z"), false, "in no chain"},
        // In two chains: the first loaded one counts, where b is not last.
        {Element("b", {std::make_shared<IsDraggableComponent>()}), true, "first chain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsMergeable(c.element, chains), c.mergeable) << c.what;
    // b stands in the middle of both chains, so comparing the pointers is what shows which chain
    // was picked.
    EXPECT_EQ(chains.FindChain("KVL_b"), chains.chains[0]);
    EXPECT_EQ(chains.FindChain("KVL_y"), chains.chains[1]);
}

TEST_F(ChainRulesTest, OnlyEqualMergeableElementsCanBeMerged) {
    const auto blocked = Element("a", {std::make_shared<BlockerElementComponent>()});
    const auto hidden = Element("a", {std::make_shared<HiderElementComponent>()});
    EXPECT_TRUE(CanBeMerged(Element("a"), chains, Element("a")));
    EXPECT_TRUE(CanBeMerged(Element("a"), chains, blocked));
    EXPECT_FALSE(CanBeMerged(Element("a"), chains, hidden));
    EXPECT_FALSE(CanBeMerged(Element("a"), chains, Element("b")));
    // Equal ids are not enough: c ends its chain, so two of them have nothing to merge into.
    EXPECT_FALSE(CanBeMerged(Element("c"), chains, Element("c")));
}
