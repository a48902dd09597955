/*
 * Checks that OptionLabel replaces an id followed by a dash and a bracketed name with that name,
 * and leaves other option names as they are.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/frontend/DebugConsoleView.h"

using eng::frontend::OptionLabel;

// Text ahead of the id is kept, so "Open " plus "[shelter-1]" reads "Open shelter-1"; the dash
// inside the brackets survives. A near miss comes back whole, not partly shortened, and an empty
// name stays empty.
TEST(DebugConsoleViewTest, AnIdInAnOptionsNameReadsAsTheNameInItsBrackets) {
    struct Case {
        const char* name;
        const char* label;
    };
    for (const Case c : {
             Case{"Upgrade b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]", "Upgrade fireplace"},
             Case{"Open 9f184851-2337-4f35-8f60-9a9e3158f326-[shelter-1]", "Open shelter-1"},
             Case{"GiveWood", "GiveWood"},
             // Not an id: a short group, no dash before the bracket, no closing bracket.
             Case{"Open b4c4790-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]",
                  "Open b4c4790-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]"},
             Case{"b4c47907-5bbb-4234-a2b1-dd31cef16b5f[fireplace]",
                  "b4c47907-5bbb-4234-a2b1-dd31cef16b5f[fireplace]"},
             Case{"b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fire", "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fire"},
             Case{"", ""},
         }) {
        EXPECT_EQ(OptionLabel(c.name), c.label) << c.name;
    }
}
