#pragma once
// The first-generation tutorials on a location: a component of the location's tutorial object,
// beside the chain (Location1TutorialsHandler). When the scene's container injects it, it creates
// the three first-generation start handlers through that container and lets them listen; they
// stop listening when the component goes. A chain with offTutorial set means no tutorials at all:
// nothing is created then. Beside a running chain, which leads the player, the start game and the
// sawmill upgrade start handlers listen to their debug trigger only, not to the location load or
// their predecessors.
//
// The debug console's "Tutorials" gets "Start <key>" for each first-generation template key: the
// keys of the start handlers go out on the debug trigger (their start handler starts them), the
// others are started through the tutorial service with the location's container.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Signal.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/scene/Component.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/firstgen/start_handlers/FirstGenStartHandlers.h"

namespace game {

namespace FirstGenKeys {
inline constexpr const char* StartGame = "start-tutorial";
inline constexpr const char* KitchenDescription = "kitchen-description-tutorial";
inline constexpr const char* UpgradeSawmill = "upgrade-sawmill-tutorial";
inline constexpr const char* LevelOne = "level-one-tutorial";
inline constexpr const char* SwitchFireplace = "switch-fireplace-tutorial";
inline constexpr const char* BuyHostel = "buy-hostel-tutorial";
} // namespace FirstGenKeys

class FirstGenTutorials final : public eng::Component {
public:
    using InjectMethod = eng::di::DepsWithContainer<ITutorialService>;
    void Construct(std::shared_ptr<ITutorialService> tutorialService, eng::di::Container& container);

    [[nodiscard]] const std::vector<std::shared_ptr<FirstGenTutorialStartHandler>>& Handlers() const {
        return _handlers;
    }

    // The template handlers of the six tutorials and their views' layouts.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ITutorialService> _tutorialService;
    eng::di::Container* _container = nullptr;
    std::vector<std::shared_ptr<FirstGenTutorialStartHandler>> _handlers;
    eng::Connection _registration;
};

} // namespace game
