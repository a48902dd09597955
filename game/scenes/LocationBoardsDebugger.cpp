#include "game/scenes/LocationBoardsDebugger.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "game/board/view/IBoard.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/location/camera/MergeBoardCreateHandler.h"

namespace game {

void LocationBoardsDebugger::Construct(std::shared_ptr<const LocationConfig> config) {
    eng::debug::OptionContainer options(Category);
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            if (building.BoardId().empty()) continue;
            const std::string buildingId = building.BuildingId();
            options.AddAction("Open " + buildingId, [this, buildingId] {
                if (MergeBoardCreateHandler* boards = boardCreateHandler.Get()) boards->OpenBoard(buildingId);
            });
        }
    }
    _registration = eng::debug::DebugConsole::Add(options);
}

void LocationBoardsDebugger::Start() {
    if (MergeBoardCreateHandler* boards = boardCreateHandler.Get())
        boards->OpenedView().Subscribe([this](IBoardView* view) { Show(view); }).AddTo(_subscriptions);
}

void LocationBoardsDebugger::OnDestroy() {
    _registration.Disconnect();
    _subscriptions.Dispose();
}

void LocationBoardsDebugger::Show(IBoardView* view) {
    if (ActualBoardProvider* provider = boardProvider.Get()) provider->SetBoard(dynamic_cast<IBoard*>(view));
    if (BoardGeneratorProvider* generators = generatorProvider.Get()) {
        generators->SetEnabled(false);
        if (view) generators->SetEnabled(true);
    }
    if (eng::GameObject* image = boardImage.Get()) image->SetActive(view != nullptr);
    if (eng::GameObject* button = generateButton.Get()) button->SetActive(view != nullptr);
}

} // namespace game
