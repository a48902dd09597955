#include "game/tutorials/firstgen/FirstGenTutorials.h"

#include "engine/debug/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"
#include "game/tutorials/firstgen/fireplace_switch/SwitchFireplace_TutorialHandler.h"
#include "game/tutorials/firstgen/hostel_purchase/BuyHostel_TutorialHandler.h"
#include "game/tutorials/firstgen/kitchen_description/KitchenDescription_TutorialHandler.h"
#include "game/tutorials/firstgen/level_one/Level1TutorialHandler.h"
#include "game/tutorials/firstgen/sawmill_upgrade/UpgradeSawmill_TutorialHandler.h"
#include "game/tutorials/firstgen/start_game/StartGame_TutorialHandler.h"

namespace game {

void FirstGenTutorials::Register(const eng::assets::AssetDatabase& assets) {
    StartGame_TutorialHandler::Register(assets, FirstGenKeys::StartGame);
    UpgradeSawmill_TutorialHandler::Register(assets, FirstGenKeys::UpgradeSawmill);
    SwitchFireplace_TutorialHandler::Register(assets, FirstGenKeys::SwitchFireplace);
    BuyHostel_TutorialHandler::Register(assets, FirstGenKeys::BuyHostel);
    KitchenDescription_TutorialHandler::Register(assets, FirstGenKeys::KitchenDescription);
    Level1TutorialHandler::Register(assets, FirstGenKeys::LevelOne);
}

void FirstGenTutorials::Construct(std::shared_ptr<ITutorialService> tutorialService,
                                  eng::di::Container& container) {
    // Injected once per scene.
    if (_container) return;
    _tutorialService = std::move(tutorialService);
    _container = &container;
    const auto* chain = GetComponent<Location1TutorialsHandler>();
    if (chain && chain->offTutorial) return;
    auto startGame = container.Instantiate<StartGame_TutorialStartHandler>(&container);
    auto sawmill = container.Instantiate<UpgradeSawmill_TutorialStartHandler>(&container);
    // The chain leads the player: its first tutorial opens a fresh install and its board opening
    // tutorial's publication starts its fireplace upgrade. The first-generation tutorials started
    // by the same records would fight it over the screen, so beside the chain these two start
    // from their debug trigger only.
    startGame->ListenToRecords(chain == nullptr);
    sawmill->ListenToRecords(chain == nullptr);
    _handlers.push_back(std::move(startGame));
    _handlers.push_back(container.Instantiate<KitchenDescription_TutorialStartHandler>(&container));
    _handlers.push_back(std::move(sawmill));
    for (const auto& handler : _handlers)
        handler->StartListen();
}

void FirstGenTutorials::Awake() {
    _registration.Disconnect();
    eng::debug::OptionContainer options(TutorialsDebugger::Category);
    // Those with a start handler go through it, as the chain's links do.
    for (const char* key :
         {FirstGenKeys::StartGame, FirstGenKeys::KitchenDescription, FirstGenKeys::UpgradeSawmill}) {
        const std::string name = key;
        options.AddAction(TutorialsDebugger::StartPrefix + name,
                          [name] { EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext(name); });
    }
    for (const char* key : {FirstGenKeys::LevelOne, FirstGenKeys::SwitchFireplace, FirstGenKeys::BuyHostel}) {
        const std::string name = key;
        options.AddAction(TutorialsDebugger::StartPrefix + name, [this, name] {
            if (_tutorialService) _tutorialService->StartTutorial(name, _container, {});
        });
    }
    _registration = eng::debug::DebugConsole::Add(options);
}

void FirstGenTutorials::OnDestroy() {
    _registration.Disconnect();
    for (const auto& handler : _handlers)
        handler->StopListen();
    _handlers.clear();
}

} // namespace game
