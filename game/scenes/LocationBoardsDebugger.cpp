#include "game/scenes/LocationBoardsDebugger.h"

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "game/board/view/IBoard.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"

namespace game {

void LocationBoardsDebugger::Construct(std::shared_ptr<IBoardViewFactory> factory,
                                       std::shared_ptr<const LocationConfig> config) {
    _factory = std::move(factory);
    eng::debug::OptionContainer options(Category);
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            if (building.BoardId().empty()) continue;
            const std::string boardId = building.BoardId();
            options.AddAction("Open " + building.BuildingId(), [this, boardId] { OpenBoard(boardId); });
        }
    }
    _registration = eng::debug::DebugConsole::Add(options);
}

void LocationBoardsDebugger::OpenBoard(const std::string& boardId) {
    if (!_factory || boardId == _openBoardId) return;
    if (!_openBoardId.empty()) _factory->CloseBoardView(_openBoardId);
    _openBoardId = boardId;
    eng::async::Forget(Open(_factory, boardId, this));
}

eng::async::Task<> LocationBoardsDebugger::Open(std::shared_ptr<IBoardViewFactory> factory, std::string boardId,
                                                eng::ObjectRef<LocationBoardsDebugger> self) {
    auto open = factory->CreateBoardView(boardId, {BoardPosition, BoardPosition, BoardPosition});
    IBoardView* view = co_await open;
    if (self == nullptr) co_return;
    if (ActualBoardProvider* provider = self->boardProvider.Get()) provider->SetBoard(dynamic_cast<IBoard*>(view));
    if (BoardGeneratorProvider* generators = self->generatorProvider.Get()) {
        generators->SetEnabled(false);
        generators->SetEnabled(true);
    }
    if (eng::GameObject* image = self->boardImage.Get()) image->SetActive(true);
    if (eng::GameObject* button = self->generateButton.Get()) button->SetActive(true);
}

} // namespace game
