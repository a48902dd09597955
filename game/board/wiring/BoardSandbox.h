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
// The board opens when the sawmill above the image is tapped, and closes with the "Close" button at
// the top-left corner.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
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
    // The sawmill's building, above the board image: tapped, it opens the board (GodObserver).
    static constexpr const char* BuildingName = "Sawmill";
    static constexpr float CameraDistance = 10;
    static constexpr float CameraSize = 5;        // half the screen's height, in world units
    static constexpr float BuildingHeight = 3.9f; // near the top of the screen
    static constexpr float BuildingSize = 1.2f;
};

// Registers the board templates and the scene "board-sandbox" over the given storage and assets.
void RegisterBoardSandbox(std::shared_ptr<eng::KeyValueStorage> storage,
                          std::shared_ptr<eng::assets::AssetDatabase> assets);
void UnregisterBoardSandbox();

// Plays the location's energy system: it keeps the energy at BoardSandbox::Energy less what the
// generator spent.
class BoardSandboxDriver final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IEnergyProvider, IEnergyDecrementService>;
    void Construct(std::shared_ptr<IEnergyProvider> energy,
                   std::shared_ptr<IEnergyDecrementService> decrement);

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<IEnergyProvider> _energy;
    std::shared_ptr<IEnergyDecrementService> _decrement;
};

} // namespace game
