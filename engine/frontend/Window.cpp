#include "engine/frontend/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/frontend/DebugConsoleView.h"
#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLocator.h"
#include "engine/frontend/FramePacing.h"
#include "engine/frontend/Painter.h"
#include "engine/frontend/Viewport.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerInput.h"

namespace eng::frontend {
namespace {

constexpr double MaxFrameSeconds = 0.25;
const SDL_Color BarColour{18, 20, 24, 255};

constexpr const char* NoDisplayHelp =
    "thawline: there is no display to open the game window on.\n"
    "  Run without a window:   thawline --headless --frames N\n"
    "  Or render offscreen:    SDL_VIDEODRIVER=offscreen thawline --frames N --screenshot out.png\n";

// Whether the renderer draws on the processor: SDL's software renderer, or an OpenGL driver that
// rasterises on the processor (Mesa's llvmpipe and softpipe), which spreads every frame over all the
// machine's cores.
bool DrawsOnProcessor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if (info.flags & SDL_RENDERER_SOFTWARE) return true;
    if (!info.name || std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned int GlRenderer = 0x1F01;
    const unsigned char* name = getString(GlRenderer);
    const std::string driver = name ? reinterpret_cast<const char*>(name) : "";
    return driver.find("llvmpipe") != std::string::npos || driver.find("softpipe") != std::string::npos ||
           driver.find("Software Rasterizer") != std::string::npos;
}

struct PointerAction {
    enum class Kind { Down, Move, Up } kind;
    Vector2 position;
};

struct KeyPress {
    std::string name;
    bool released = false; // a key let go
};

} // namespace

// Owns the SDL and ImGui state of one window and tears it down in reverse.
class GameWindow::Impl {
public:
    Impl(App& app, WindowOptions options) : _app(app), _options(std::move(options)) {}
    ~Impl() { Close(); }

    int Open() {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "thawline: SDL cannot start its video: %s\n%s", SDL_GetError(),
                         NoDisplayHelp);
            return 2;
        }
        _sdl = true;
        // Without a display SDL falls back to drawing into memory. A run that would never end is
        // then no use to anyone: say how to run instead. A run of set frames (a screenshot) goes on.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const bool offscreen = driver == "offscreen" || driver == "dummy";
        const char* requested = SDL_getenv("SDL_VIDEODRIVER");
        if (offscreen && !(requested && driver == requested) && _options.frames == 0) {
            std::fprintf(stderr, "%s", NoDisplayHelp);
            return 2;
        }
        if (offscreen || _options.softwareRenderer) {
            // Present from plain memory, not through an OpenGL texture that may not exist here.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        }
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "thawline: cannot start SDL_ttf: %s\n", TTF_GetError());
            return 1;
        }
        _ttf = true;
        const FontLookup font = LocateFont(_options.font);
        if (!font.path) {
            std::fprintf(stderr, "thawline: %s\n", font.error.c_str());
            return 1;
        }
        const std::optional<std::string> emoji = LocateEmojiFont();
        if (!emoji && _options.glyphs)
            Log::Warning(
                "Window: no colour emoji font (install fonts-noto-color-emoji); sprites are drawn as "
                "labelled boxes");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        const auto [width, height] = InitialSize();
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            std::fprintf(stderr, "thawline: cannot open a window: %s\n", SDL_GetError());
            return 2;
        }
        const Uint32 vsync = _options.fixedDt > 0 ? 0 : SDL_RENDERER_PRESENTVSYNC;
        if (!_options.softwareRenderer)
            _renderer = SDL_CreateRenderer(_window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
        // Without a graphics card the game draws with SDL's software renderer, on its own thread,
        // rather than through a driver that takes every core for each frame.
        if (_renderer && DrawsOnProcessor(_renderer) && !(_options.softwareRenderer || offscreen)) {
            Log::Info(
                "Window: no graphics card draws here; drawing with the software renderer on one thread");
            SDL_DestroyRenderer(_renderer);
            _renderer = nullptr;
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (!_renderer)
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!_renderer) {
            std::fprintf(stderr, "thawline: cannot draw in the window: %s\n", SDL_GetError());
            return 2;
        }
        _painter = std::make_unique<Painter>(_renderer, *font.path, emoji.value_or(""));

        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr; // no imgui.ini next to wherever the game was started
        ImGui::StyleColorsDark();
        ImGui_ImplSDL2_InitForSDLRenderer(_window);
        ImGui_ImplSDLRenderer_Init(_renderer);
        _imgui = true;

        _console = Keyboard::OnPress([this](const std::string& key) {
            if (key == "F1") {
                _consoleOpen = !_consoleOpen;
                _dirty = true;
            }
        });
        _inputStage = _app.AddHandler(Stage::Input, [this] { FlushInput(); });
        _renderStage = _app.AddHandler(Stage::Render, [this] { Draw(false); });
        return 0;
    }

    int Run() {
        int frames = 0;
        Uint64 last = SDL_GetPerformanceCounter();
        while (!_quit && !_app.QuitRequested()) {
            PollEvents();
            if (_quit) break;
            const Uint64 now = SDL_GetPerformanceCounter();
            const double real =
                static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
            last = now;
            _app.Step(_options.fixedDt > 0 ? _options.fixedDt : std::min(real, MaxFrameSeconds));
            ++frames;
            if (_options.fixedDt <= 0) WaitForFrameEnd(now);
            if (_options.frameScreenshot)
                if (const auto path = _options.frameScreenshot(); path && !WriteScreenshot(*path, frames))
                    return 1;
            if (_options.frames > 0 && frames >= _options.frames) break;
        }
        if (!_options.screenshot) return 0;
        return WriteScreenshot(*_options.screenshot, frames) ? 0 : 1;
    }

    void Draw(bool force, bool present = true) {
        std::vector<DrawCommand> commands =
            DrawList::Build(Screen::Width(), Screen::Height(), _options.glyphs.get());
        // The software renderer's window keeps its pixels: an unchanged frame needs no drawing.
        if (!force && !_dirty && !_consoleOpen && commands == _lastCommands) return;
        _dirty = false;
        const Rect box = CurrentLetterbox();
        // The frame is drawn at the render resolution (or at the window's size when that is
        // smaller, so that nothing is scaled twice) and scaled into the window's box.
        const auto [frameW, frameH] = FrameSize(box);
        if (!_frame || frameW != _frameW || frameH != _frameH) {
            if (_frame) SDL_DestroyTexture(_frame);
            _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, frameW,
                                       frameH);
            // The software renderer scales a smoothed picture several times slower than it draws a
            // frame; there the picture is scaled by whole pixels.
            SDL_RendererInfo info{};
            if (_frame && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
                SDL_SetTextureScaleMode(_frame, SDL_ScaleModeNearest);
            _frameW = frameW;
            _frameH = frameH;
        }
        SDL_SetRenderTarget(_renderer, _frame);
        // An empty scene shows black.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
        const Placement placement{
            static_cast<float>(frameW) / static_cast<float>(std::max(Screen::Width(), 1)), 0, 0};
        _painter->Paint(commands, _frame, placement);
        _lastCommands = std::move(commands);
        SDL_SetRenderTarget(_renderer, nullptr);
        SDL_SetRenderDrawColor(_renderer, BarColour.r, BarColour.g, BarColour.b, BarColour.a);
        SDL_RenderClear(_renderer);
        const SDL_FRect screen{box.x, box.y, box.width, box.height};
        SDL_SetTextureBlendMode(_frame, SDL_BLENDMODE_NONE);
        SDL_RenderCopyF(_renderer, _frame, nullptr, &screen);

        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        DrawDebugConsole(_consoleOpen);
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        if (present) SDL_RenderPresent(_renderer);
        ++_framesDrawn;
    }

    [[nodiscard]] int FramesDrawn() const { return _framesDrawn; }

    // The size the frame is drawn at: the render resolution the set-up stores, in the game
    // screen's shape, but no larger than the window's box.
    [[nodiscard]] std::pair<int, int> FrameSize(const Rect& box) const {
        const float aspect = static_cast<float>(std::max(Screen::Height(), 1)) /
                             static_cast<float>(std::max(Screen::Width(), 1));
        const float width = std::max(1.0f, std::min(static_cast<float>(Device::RenderingWidth()), box.width));
        return {static_cast<int>(std::lround(width)),
                std::max(1, static_cast<int>(std::lround(width * aspect)))};
    }

    // Sleeps out what is left of the frame that began at `start` (a played window; scripted runs of
    // set frame times go as fast as they can).
    void WaitForFrameEnd(Uint64 start) const {
        SDL_DisplayMode mode{};
        const int refresh = SDL_GetWindowDisplayMode(_window, &mode) == 0 ? mode.refresh_rate : 0;
        const double period = FramePeriod(Device::VSyncCount(), Device::TargetFrameRate(), refresh);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        if (period > spent) std::this_thread::sleep_for(std::chrono::duration<double>(period - spent));
    }

private:
    // The frame drawn again and read before it is presented, whatever the renderer keeps.
    bool WriteScreenshot(const std::string& path, int frame) {
        Draw(true, false);
        std::string error;
        const Rect box = CurrentLetterbox();
        const SDL_Rect region{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                              static_cast<int>(std::lround(box.width)),
                              static_cast<int>(std::lround(box.height))};
        if (!SaveScreenshot(_renderer, nullptr, path, error, region)) {
            std::fprintf(stderr, "thawline: screenshot failed: %s\n", error.c_str());
            return false;
        }
        std::printf("thawline: screenshot of frame %d written to %s\n", frame, path.c_str());
        return true;
    }

    void Close() {
        _console.Disconnect();
        _inputStage.Disconnect();
        _renderStage.Disconnect();
        if (_imgui) {
            ImGui_ImplSDLRenderer_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
            _imgui = false;
        }
        _painter.reset();
        if (_frame) SDL_DestroyTexture(_frame);
        _frame = nullptr;
        if (_renderer) SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
        if (_window) SDL_DestroyWindow(_window);
        _window = nullptr;
        if (_ttf) TTF_Quit();
        _ttf = false;
        if (_sdl) SDL_Quit();
        _sdl = false;
    }

    // The game's screen shape, as large as fits in most of the display.
    [[nodiscard]] std::pair<int, int> InitialSize() const {
        if (_options.width > 0 && _options.height > 0) return {_options.width, _options.height};
        const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        const float maxH = static_cast<float>(usable.h) * 0.9f;
        const float maxW = static_cast<float>(usable.w) * 0.9f;
        float h = std::min(maxH, static_cast<float>(Screen::Height()));
        float w = h * aspect;
        if (w > maxW) {
            w = maxW;
            h = w / aspect;
        }
        return {std::max(static_cast<int>(w), 64), std::max(static_cast<int>(h), 64)};
    }

    // The letterboxed screen in output pixels, and output pixels per window coordinate.
    [[nodiscard]] Rect CurrentLetterbox(float* pixelsPerPoint = nullptr) const {
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(_renderer, &ow, &oh);
        SDL_GetWindowSize(_window, &ww, &wh);
        if (pixelsPerPoint) *pixelsPerPoint = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
        const Rect box = Letterbox(ow, oh, Screen::Width(), Screen::Height());
        // Whole pixels, so that the screen's box and its clip agree.
        return {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)};
    }

    void QueueMouse(PointerAction::Kind kind, int x, int y) {
        float ratio = 1;
        const Rect box = CurrentLetterbox(&ratio);
        const Vector2 output{static_cast<float>(x) * ratio, static_cast<float>(y) * ratio};
        // A press must start on the game's screen; moves and releases may wander over the bars.
        if (kind == PointerAction::Kind::Down && !box.Contains(output)) return;
        if (kind == PointerAction::Kind::Down) _mouseDown = true;
        if (kind == PointerAction::Kind::Up) {
            if (!_mouseDown) return;
            _mouseDown = false;
        }
        _pending.push_back({kind, OutputToScreen(output, box, Screen::Width(), Screen::Height())});
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            const bool uiWantsMouse = _imgui && ImGui::GetIO().WantCaptureMouse;
            const bool uiWantsKeys = _imgui && ImGui::GetIO().WantTextInput;
            switch (e.type) {
            case SDL_QUIT:
                _quit = true;
                break;
            case SDL_WINDOWEVENT:
                // The window's keyboard focus is the application's focus.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _app.RaiseFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _app.RaiseFocus(false);
                _dirty = true; // shown again, resized, uncovered: draw it whole
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (!uiWantsKeys || e.key.keysym.sym == SDLK_F1))
                    _keys.push_back({SDL_GetKeyName(e.key.keysym.sym)});
                break;
            case SDL_KEYUP:
                // Always, so a key the console took while it was held is not left held.
                _keys.push_back({SDL_GetKeyName(e.key.keysym.sym), true});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !uiWantsMouse)
                    QueueMouse(PointerAction::Kind::Down, e.button.x, e.button.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    QueueMouse(PointerAction::Kind::Up, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (!uiWantsMouse || _mouseDown)
                    QueueMouse(PointerAction::Kind::Move, e.motion.x, e.motion.y);
                break;
            default:
                break;
            }
        }
    }

    void FlushInput() {
        std::vector<KeyPress> keys;
        keys.swap(_keys);
        for (const KeyPress& key : keys)
            if (key.released)
                Keyboard::Release(key.name);
            else
                Keyboard::Press(key.name);
        std::vector<PointerAction> actions;
        actions.swap(_pending);
        // The buttons count whether or not the event system takes them (taps may be blocked).
        for (const PointerAction& a : actions) {
            if (a.kind == PointerAction::Kind::Down) PointerInput::Press(EventSystem::MousePointerId);
            if (a.kind == PointerAction::Kind::Up) PointerInput::Release(EventSystem::MousePointerId);
        }
        EventSystem* events = EventSystem::Current();
        if (!events) return; // no event system, or taps blocked: the input goes nowhere
        for (const PointerAction& a : actions) {
            switch (a.kind) {
            case PointerAction::Kind::Down:
                events->PointerDown(EventSystem::MousePointerId, a.position);
                break;
            case PointerAction::Kind::Move:
                events->PointerMove(EventSystem::MousePointerId, a.position);
                break;
            case PointerAction::Kind::Up:
                events->PointerUp(EventSystem::MousePointerId, a.position);
                break;
            }
        }
    }

    App& _app;
    WindowOptions _options;
    bool _sdl = false;
    bool _ttf = false;
    bool _imgui = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<Painter> _painter;
    SDL_Texture* _frame = nullptr; // the frame at its drawn size
    int _frameW = 0;
    int _frameH = 0;
    std::vector<PointerAction> _pending;
    std::vector<KeyPress> _keys;
    std::vector<DrawCommand> _lastCommands;
    bool _dirty = true;
    int _framesDrawn = 0;
    bool _mouseDown = false;
    bool _consoleOpen = false;
    bool _quit = false;
    Connection _console;
    Connection _inputStage;
    Connection _renderStage;
};

GameWindow::GameWindow(App& app, WindowOptions options)
    : _impl(std::make_unique<Impl>(app, std::move(options))) {}
GameWindow::~GameWindow() = default;
int GameWindow::Open() { return _impl->Open(); }
int GameWindow::Run() { return _impl->Run(); }
void GameWindow::Draw(bool force) { _impl->Draw(force); }
int GameWindow::FramesDrawn() const { return _impl->FramesDrawn(); }

int RunWindow(App& app, const WindowOptions& options) {
    GameWindow window(app, options);
    if (const int code = window.Open(); code != 0) return code;
    // A player's window opens links in the desktop's browser (the address as one argument, no
    // shell); a scripted run of set frames opens nothing.
    const bool played = options.frames == 0;
    if (played)
        Device::SetUrlOpener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The browser did not open: {0}", SDL_GetError());
        });
    const int code = window.Run();
    if (played) Device::SetUrlOpener({});
    return code;
}

} // namespace eng::frontend
