// The cost of one frame in the game window under SDL's software renderer, offscreen, in a window of
// the game screen's full size (1080 x 1920): building the frame's draw list from the scenes,
// painting it and presenting it. Each frame is drawn whole (as when something on it moved); an
// unchanged frame is not drawn at all. The game runs as the binary runs it, on a fresh data folder.
// Each screen is measured at the render resolution the set-up stores (720 x 1280, scaled into the
// window: argument 0) and drawn at the window's full size, as the window drew before it followed the
// render resolution (argument 1).
//
//   PrivacyPopup   the first start: the privacy popup over the bootstrap overlay
//   Board          the board sandbox with the sawmill's board opened, during a merge burst
//   Location       location-1 after the privacy policy was accepted: its buildings, colonists and
//                  the frost overlay's snow storm blowing
//   Quests         location-1 with the quests window open
//
// Goal: 8 ms or less for each at the render resolution.
//
// Then one frame of 2,000 live particles (below).
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/Session.h"
#include "engine/core/App.h"
#include "engine/core/Device.h"
#include "engine/frontend/DrawList.h"
#include "engine/frontend/FontLocator.h"
#include "engine/frontend/Painter.h"
#include "engine/frontend/Window.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/wiring/BoardTemplates.h"

namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60;

struct Scenario {
    std::optional<std::string> scene;
    bool privacyAccepted = false;
    int warmUpFrames = 0;
    std::string input;                          // a script played during the warm-up
    std::function<void(app::Session&)> prepare; // after the warm-up, then a few frames more
};

// The object at a path of names from a root of the active scene, or null.
eng::GameObject* Find(app::Session& session, const std::string& root, const std::string& child) {
    for (eng::GameObject* object : session.scenes.ActiveScene().RootObjects()) {
        if (object->Name() != root) continue;
        for (eng::GameObject* c : object->Children())
            if (c->Name() == child) return c;
    }
    return nullptr;
}

fs::path FreshDataDir() {
    std::string pattern = (fs::temp_directory_path() / "thawline-frame-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void RunScenario(benchmark::State& state, const Scenario& scenario) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const fs::path dataDir = FreshDataDir();
    if (scenario.privacyAccepted) {
        eng::SqliteStorage storage(dataDir);
        storage.SetInt("__pp_accept__", 1);
        storage.Save();
    }
    app::Options options;
    options.dataDir = dataDir.string();
    options.scene = scenario.scene;
    options.seed = 1;
    if (!scenario.input.empty()) {
        options.input = (dataDir / "input.json").string();
        std::ofstream(*options.input) << scenario.input;
    }
    {
        app::Session session(options);
        eng::frontend::WindowOptions windowOptions;
        windowOptions.frames = 1;
        windowOptions.fixedDt = FrameSeconds;
        windowOptions.glyphs = session.glyphs;
        windowOptions.softwareRenderer = true;
        windowOptions.width = 1080;
        windowOptions.height = 1920;
        eng::frontend::GameWindow window(session.app, windowOptions);
        if (window.Open() != 0) {
            state.SkipWithError("no offscreen window");
            return;
        }
        for (int i = 0; i < scenario.warmUpFrames; ++i)
            session.app.Step(FrameSeconds);
        if (scenario.prepare) {
            scenario.prepare(session);
            for (int i = 0; i < 20; ++i)
                session.app.Step(FrameSeconds);
        }
        if (state.range(0) == 1)
            eng::Device::SetRenderingResolution(eng::Device::ScreenWidth(), eng::Device::ScreenHeight());
        state.SetLabel(session.scenes.ActiveScene().Name());
        for (auto _ : state)
            window.Draw(true);
        session.Leave();
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
}

// The merge effect bursting over an element of the board, as a merge plays it.
void MergeBurst(app::Session&) {
    for (game::BoardBehaviour* board : eng::FindActiveComponents<game::BoardBehaviour>()) {
        eng::GameObject* elements = board->elementsParent.Get();
        if (!elements || elements->Children().empty()) continue;
        const eng::Vector3 at = elements->Children().front()->transform().Position();
        if (eng::GameObject* burst = eng::Instantiate(game::BoardTemplates::MergeBurst, elements))
            burst->transform().SetPosition(at);
    }
}

// The frost overlay shown and its snow storm blowing for a few seconds.
void SnowStorm(app::Session& session) {
    for (eng::GameObject* frost : session.scenes.ActiveScene().RootObjects())
        if (frost->Name() == "Frost")
            if (auto* group = frost->GetComponent<eng::CanvasGroup>()) group->SetAlpha(0.4f);
    if (eng::GameObject* storm = Find(session, "Snow", "SnowStorm"))
        if (auto* snow = storm->GetComponent<eng::ParticleSystem>()) snow->Play();
    for (int i = 0; i < 300; ++i)
        session.app.Step(FrameSeconds);
}

void PrivacyPopup(benchmark::State& state) { RunScenario(state, {std::nullopt, false, 60, "", {}}); }
void Board(benchmark::State& state) {
    RunScenario(state, {"board-sandbox", false, 90, R"([{"at": 0.5, "tap": "Sawmill"}])", MergeBurst});
}
void Location(benchmark::State& state) { RunScenario(state, {std::nullopt, true, 600, "", SnowStorm}); }
void Quests(benchmark::State& state) {
    RunScenario(state, {std::nullopt, true, 240, R"([{"at": 2.0, "console": ["Popups", "Quests"]}])", {}});
}

BENCHMARK(PrivacyPopup)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(Board)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(Location)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);
BENCHMARK(Quests)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

// ---- 2,000 live particles ----------------------------------------------------------------------
// Drawing 2,000 live particles in one frame with SDL's software renderer at the render resolution
// (720 x 1280): building the frame's draw list from the scene and painting it. The particles fill an
// overlay canvas, as the frost overlay's snow storm does, as soft spots and as emoji glyphs.
// Goal: 1 ms or less for each.

constexpr int LiveParticles = 2000;
constexpr int FrameWidth = 720;
constexpr int FrameHeight = 1280;

void RunParticles(benchmark::State& state, const std::string& glyph) {
    eng::App app(std::make_shared<eng::ManualClock>());
    eng::SceneManager scenes(app);
    eng::GameObject& canvas = scenes.ActiveScene().CreateRoot("Canvas");
    canvas.AddComponent<eng::RectTransform>();
    canvas.AddComponent<eng::Canvas>().SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
    eng::GameObject& storm = eng::GameObject::Create("Storm", &canvas);
    storm.transform().SetPosition({540, 1900, 0});
    storm.AddComponent<eng::ParticleSystemRenderer>().SetGlyph(glyph);
    auto& system = storm.AddComponent<eng::ParticleSystem>();
    system.Main().maxParticles = LiveParticles;
    system.Main().startLifetime = 100;
    system.Main().startSpeed = eng::RandomRange(100, 600);
    system.Main().startSize = eng::RandomRange(8, 32);
    system.Main().startRotation = eng::RandomRange(0, 360);
    system.Shape().type = eng::ParticleShapeType::Box;
    system.Shape().boxWidth = 1080;
    system.Shape().radial = false;
    system.Shape().angle = 180;
    system.Shape().spread = 30;
    system.Emission().rateOverTime = 0;
    system.Emission().bursts = {{0, LiveParticles}};
    system.Play();
    for (int i = 0; i < 150; ++i)
        app.Step(1.0 / 60);
    if (system.ParticleCount() != LiveParticles) {
        state.SkipWithError("the storm did not fill");
        return;
    }

    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, FrameWidth, FrameHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const std::string emoji = eng::frontend::LocateEmojiFont().value_or("");
    if (!glyph.empty() && emoji.empty()) {
        state.SkipWithError("no colour emoji font");
    } else {
        auto painter = std::make_unique<eng::frontend::Painter>(renderer, std::string(), emoji);
        const eng::frontend::Placement placement{
            static_cast<float>(FrameWidth) / static_cast<float>(eng::Screen::Width()), 0, 0};
        for (auto _ : state) {
            const auto commands = eng::frontend::DrawList::Build(eng::Screen::Width(), eng::Screen::Height());
            painter->Paint(commands, nullptr, placement);
            benchmark::DoNotOptimize(commands.data());
        }
        painter.reset();
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
    SDL_Quit();
}

void ParticlesSoftSpots(benchmark::State& state) { RunParticles(state, ""); }
void ParticlesSnowflakes(benchmark::State& state) { RunParticles(state, "\u2744"); }

BENCHMARK(ParticlesSoftSpots)->Unit(benchmark::kMillisecond);
BENCHMARK(ParticlesSnowflakes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
