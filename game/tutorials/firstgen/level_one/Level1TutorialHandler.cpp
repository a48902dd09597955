/*
 * Runs the steps in a row: a locked wait and view load, the gold hint, the empty upgrade step,
 * then the record that the tutorial was passed. A failure in an earlier step throws past that
 * record, so nothing is stored.
 */
#include "game/tutorials/firstgen/level_one/Level1TutorialHandler.h"

#include <stdexcept>
#include <string>

#include "game/foundation/contracts/TutorialConstants.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/presentation/TutorialHelpers.h"

namespace game {

eng::async::Task<> Level1TutorialHandler::ShowTutorial() {
    {
        // Touch stays locked through the three seconds and the load; the block ends this lock
        // before the gold hint takes its own.
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        auto wait = Wait(WaitSeconds);
        co_await wait;
        auto load = LoadView();
        co_await load;
    }
    auto coins = ShowCoinsTutorial();
    co_await coins;
    auto upgrade = ShowUpgradeTutorial();
    co_await upgrade;
    // Its own id: the start game tutorial's stays that tutorial's.
    TutorialPassService()->MarkTutorialPassed(TutorialConstants::Level1Tutorial);
}

eng::async::Task<> Level1TutorialHandler::ShowCoinsTutorial() {
    eng::GameObject* gold = GameObjectIdentifier::Get(GoldKey);
    if (!gold) throw std::runtime_error(std::string("no interface element '") + GoldKey + "'");
    // Declared before the lock, so on leaving, also by an exception, the touch lock goes first and
    // the lift of the counter is undone after it.
    eng::rx::ScopedDisposable lift(TutorialHelpers::Overlay(gold, overCanvasName, overCanvasOrder));
    const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    auto shown = Ui().ShowCredits(gold->transform().Position());
    co_await shown;
    auto wait = Wait(WaitSeconds);
    co_await wait;
    auto hidden = Ui().HideCredits(false);
    co_await hidden;
}

// The co_return makes this a coroutine that finishes without work, so ShowTutorial can await it
// like the other step.
eng::async::Task<> Level1TutorialHandler::ShowUpgradeTutorial() { co_return; }

void Level1TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    Level1UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<Level1TutorialHandler, Level1UITutorial>(key);
}

} // namespace game
