#pragma once
// The debug scene "board-sandbox" (thawline --scene board-sandbox): the sawmill's board of
// location-1 and its generator, playable with the mouse in the window and with scripted --input in
// headless runs, saving to the same device storage as the game. It stands in for the location scene
// and its HUD until those exist, so its context holds what the location would give the board: the
// progress data, the event buses, the location's configuration, the active board's key and an
// energy provider topped up by the sandbox itself.
//
// Screen layout: the board image is a square centred on the screen, as wide as the screen (at most
// 0.7 of its height), so on 1080 x 1920 it covers y 420..1500; the "Generate" button sits below it.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/instructions/IBoardViewFactory.h"
#include "game/foundation/contracts/IEnergyProvider.h"

namespace eng {
class KeyValueStorage;
}
namespace eng::assets {
class AssetDatabase;
}

namespace game {

struct BoardSandbox {
    static constexpr const char* SceneName = "board-sandbox";
    static constexpr const char* LocationConfigAddress = "location-1/LocationConfig";
    static constexpr const char* BoardId = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd"; // the sawmill's
    // Far from anything else a scene may hold, so that the board camera sees only the board.
    static constexpr float BoardPosition = 999;
    static constexpr float Energy = 100;
};

// Registers the board templates and the scene "board-sandbox" over the given storage and assets.
void RegisterBoardSandbox(std::shared_ptr<eng::KeyValueStorage> storage,
                          std::shared_ptr<eng::assets::AssetDatabase> assets);
void UnregisterBoardSandbox();

// Opens the sandbox's board when it starts, and plays the location's energy system: it keeps the
// energy at BoardSandbox::Energy less what the generator spent.
class BoardSandboxDriver final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IBoardViewFactory, IEnergyProvider, IEnergyDecrementService>;
    void Construct(std::shared_ptr<IBoardViewFactory> factory, std::shared_ptr<IEnergyProvider> energy,
                   std::shared_ptr<IEnergyDecrementService> decrement);

    [[nodiscard]] IBoardView* View() const { return _view; }

protected:
    void Start() override;
    void Update() override;

private:
    static eng::async::Task<> Open(std::shared_ptr<IBoardViewFactory> factory,
                                   eng::ObjectRef<BoardSandboxDriver> self);

    std::shared_ptr<IBoardViewFactory> _factory;
    std::shared_ptr<IEnergyProvider> _energy;
    std::shared_ptr<IEnergyDecrementService> _decrement;
    IBoardView* _view = nullptr;
};

} // namespace game
