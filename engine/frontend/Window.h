#pragma once
// The game window: an SDL2 window that runs the App's frames, feeds the mouse to the event system,
// draws the loaded scenes (DrawList + Painter) scaled to the window, and the debug console with
// Dear ImGui (F1 shows and hides it).
//
// With no display, opening fails with a line that says how to run headless; SDL's offscreen video
// driver (SDL_VIDEODRIVER=offscreen) gives a window without a display, for screenshots in CI.
#include <optional>
#include <string>

namespace eng {
class App;
}

namespace eng::frontend {

struct WindowOptions {
    int frames = 0;                        // stop after this many frames; 0: run until closed
    std::optional<std::string> screenshot; // PNG of the game's screen after the last frame
    std::optional<std::string> font;       // TrueType file for texts (see FontLocator.h)
    double fixedDt = 0;                    // > 0: every frame is this long instead of real time
    std::string title = "Thawline";
};

// Returns the process's exit code: 0 when the run ends normally, 1 on a failure while running or
// saving the screenshot, 2 when no window can be opened.
int RunWindow(App& app, const WindowOptions& options);

} // namespace eng::frontend
