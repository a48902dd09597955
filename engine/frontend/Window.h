#pragma once
// The game window: an SDL2 window that runs the App's frames, feeds the mouse to the event system
// and the keys to the keyboard, draws the loaded scenes (DrawList + Painter) into a frame of the
// render resolution the device settings hold (no larger than the window's box), scales it into the
// window letterboxed from the game's screen, and draws the debug console with Dear ImGui (F1 shows
// and hides it). A frame whose draw commands equal the last one's is not drawn again.
//
// With no display, opening fails with a line that says how to run headless; SDL's offscreen video
// driver (SDL_VIDEODRIVER=offscreen) gives a window without a display, for screenshots in CI.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class App;
}

namespace eng::frontend {

class SpriteGlyphs;

struct WindowOptions {
    int frames = 0;                        // stop after this many frames; 0: run until closed
    std::optional<std::string> screenshot; // PNG of the game's screen after the last frame
    // Asked after each frame: where to write a PNG of that frame, or none.
    std::function<std::optional<std::string>()> frameScreenshot;
    std::optional<std::string> font; // TrueType file for texts (see FontLocator.h)
    double fixedDt = 0;              // > 0: every frame is this long instead of real time
    std::string title = "Thawline";
    std::shared_ptr<const SpriteGlyphs> glyphs; // pictures of sprites; null: labelled boxes
    bool softwareRenderer = false;              // SDL's software renderer even with a display
    int width = 0; // the window's size; 0: the screen's shape fitted to the display
    int height = 0;
};

// One open window over an App: draws each of the App's frames (its Render stage) once opened.
class GameWindow {
public:
    GameWindow(App& app, WindowOptions options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // 0 when the window is open; else the exit code (1 a failure, 2 no window can be opened),
    // after one line on stderr.
    int Open();
    // Runs the App's frames until the window closes, the App quits or the set frames are done,
    // then writes the screenshot if asked for. The exit code.
    int Run();
    // Draws the current scenes; force: also when nothing changed since the last frame drawn.
    void Draw(bool force = false);
    [[nodiscard]] int FramesDrawn() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

// Opens a window and runs it. Returns the process's exit code: 0 when the run ends normally, 1 on
// a failure while running or saving the screenshot, 2 when no window can be opened.
int RunWindow(App& app, const WindowOptions& options);

} // namespace eng::frontend
