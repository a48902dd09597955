#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/ui/PointerInput.h"
#include "game/ui/popups/debug/AnyClickSoundPlayer.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// A click source playing a long clip, and its player; each frame's input comes in its Input stage.
class AnyClickSoundPlayerTest : public ::testing::Test {
protected:
    AnyClickSoundPlayerTest() {
        {
            const eng::SceneManager::BuildScope build(f.scenes);
            eng::GameObject& object = f.Root("Click");
            source = &eng::AddPlayedSource(object, eng::AudioClip::Create("click", 10), nullptr);
            object.AddComponent<AnyClickSoundPlayer>().audioSource = source;
        }
        _input = f.t.app().AddHandler(eng::Stage::Input, [this] {
            if (_step) std::exchange(_step, {})();
        });
        source->Play();
        f.t.Frames(5, 0.1);
    }

    // The source's time after a frame of 0.1 s with that input.
    float FrameWith(std::function<void()> input) {
        _step = std::move(input);
        f.t.Frame(0.1);
        return source->Time();
    }

    eng::test::SceneFixture f;
    eng::AudioSource* source = nullptr;

private:
    std::function<void()> _step;
    eng::Connection _input;
};

TEST_F(AnyClickSoundPlayerTest, AReleasePlaysTheSoundFromTheStart) {
    EXPECT_NEAR(FrameWith([] { eng::PointerInput::Press(0); }), 0.6f, 1e-4f) << "a press plays nothing";
    EXPECT_NEAR(FrameWith({}), 0.7f, 1e-4f) << "nor does a held finger";
    EXPECT_LE(FrameWith([] { eng::PointerInput::Release(0); }), 0.1f + 1e-4f) << "the release starts it anew";
    EXPECT_TRUE(source->IsPlaying());
    const float afterRelease = source->Time();
    EXPECT_NEAR(FrameWith({}), afterRelease + 0.1f, 1e-4f) << "once";
    // The mouse's click counts the same.
    FrameWith([] { eng::PointerInput::Press(-1); });
    EXPECT_LE(FrameWith([] { eng::PointerInput::Release(-1); }), 0.1f + 1e-4f);
}

} // namespace
