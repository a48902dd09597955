/*
 * Runs a test app one frame at a time and checks what the pointer queries report for each. Frame
 * stores a script, the handler on the Input stage runs it inside that frame, and the queries are
 * read once the frame has ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/PointerInput.h"
#include "tests/support/TestApp.h"

namespace {

using eng::PointerInput;

// Frames whose Input stage presses and releases pointers as a script says, as the window does.
class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() {
        _input = t.app().AddHandler(eng::Stage::Input, [this] {
            // The script is swapped out before it runs, so it acts in one frame only.
            if (_step) std::exchange(_step, {})();
        });
    }

    // One frame with the given input; what the buttons say in it, as "pressed released held".
    std::string Frame(std::function<void()> input = {}) {
        _step = std::move(input);
        t.Frame();
        return std::string(PointerInput::PressedThisFrame() ? "pressed " : "- ") +
               (PointerInput::ReleasedThisFrame() ? "released " : "- ") +
               (PointerInput::IsHeld() ? "held" : "-");
    }

    eng::test::TestApp t;

private:
    std::function<void()> _step;
    eng::Connection _input;
};

TEST_F(PointerInputTest, PressesAndReleasesCountInTheFrameTheyHappen) {
    // Braced initialisers are evaluated left to right, so the frames run in the order written and
    // each starts from the pointers the last one left down.
    const std::vector<std::string> frames{
        Frame([] { PointerInput::Press(-1); }),
        Frame(),
        Frame([] { PointerInput::Release(-1); }),
        Frame(),
        Frame([] { PointerInput::Release(-1); }), // no press before it
        Frame([] {
            PointerInput::Press(0);
            PointerInput::Press(1);
        }),
        Frame([] { PointerInput::Release(1); }),
        Frame([] {
            // Pointer 0 is still down from two frames earlier. Both edges are reported here, and
            // nothing stays held.
            PointerInput::Press(-1);
            PointerInput::Release(-1);
            PointerInput::Release(0);
        }),
    };
    EXPECT_EQ(frames,
              (std::vector<std::string>{"pressed - held", "- - held", "- released -", "- - -", "- - -",
                                        "pressed - held", "- released held", "pressed released -"}));
}

TEST_F(PointerInputTest, AFreshAppStartsWithNothingPressed) {
    Frame([] { PointerInput::Press(-1); });
    eng::test::TestApp fresh;
    fresh.Frame();
    EXPECT_FALSE(PointerInput::IsHeld());
    EXPECT_FALSE(PointerInput::PressedThisFrame());
}

} // namespace
