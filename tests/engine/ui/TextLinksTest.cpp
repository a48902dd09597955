/*
 * Checks links in rich text from both ends: the parser marks the runs inside a link tag with its
 * id, and a laid out text component reports which link, by index, lies under a point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::TextLinks;

TEST(TextLinksTest, LinkTagsMarkTheirRunsAndLeaveTheText) {
    const auto runs = eng::RichText::Parse("a <link=\"p\"><color=red>b</color> c</link> d <link=t>e</link>",
                                           eng::Color::White(), 10);
    std::string text;
    std::string links;
    for (const auto& run : runs) {
        text += run.text;
        // Writes one mark per character, the first letter of the link's id or a dash, so the marks
        // line up with the text. The link on "p" covers "b c" although the colour tag splits it
        // into two runs.
        links +=
            run.link.empty() ? std::string(run.text.size(), '-') : std::string(run.text.size(), run.link[0]);
    }
    EXPECT_EQ(text, "a b c d e");
    EXPECT_EQ(links, "--ppp---t");
    EXPECT_EQ(eng::RichText::Strip("<link=\"x\">go</link>"), "go");
    EXPECT_EQ(eng::RichText::Strip("<link>go</link>"), "<link>go</link>") << "a link needs its id";
}

TEST(TextLinksTest, TheLinkUnderAPointIsFoundWhereTheTextLaysItOut) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Links");
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.SetSizeDelta({1000, 100});
    auto& text = object.AddComponent<eng::Text>();
    // 11 px a character at size 20 (0.55 x 20): "privacy policy and terms" is 24
    // characters, 264 px, centred in 1000: from -132 to 132.
    text.SetFontSize(20);
    text.SetAlignment(eng::TextAnchor::MiddleCenter);
    text.SetText("<link=\"privacy\">privacy policy</link> and <link=\"terms\">terms</link>");
    EXPECT_EQ(TextLinks::LinkIds(text), (std::vector<std::string>{"privacy", "terms"}));
    struct Case {
        eng::Vector2 at;
        int link;
    };
    // From -132, the 14 characters of "privacy policy" end at 22 and " and " ends at 77, where
    // "terms" begins. So 20 is in link 0, 40 falls between the links and 100 is in link 1; the
    // others miss the line.
    for (const Case c : {Case{{-120, 0}, 0}, Case{{20, 0}, 0}, Case{{40, 0}, -1}, Case{{100, 0}, 1},
                         Case{{140, 0}, -1}, Case{{-120, 30}, -1}, Case{{-300, 0}, -1}})
        EXPECT_EQ(TextLinks::FindIntersectingLink(text, c.at), c.link) << c.at.x << "," << c.at.y;
}

} // namespace
