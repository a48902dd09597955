#include "game/board/wiring/BoardGeneratorProvider.h"

#include "engine/rx/Sources.h"

namespace game {

BoardGeneratorProvider::BoardGeneratorProvider()
    : _generator(std::make_unique<eng::rx::ReactiveProperty<IGenerator*>>(nullptr)) {}

std::optional<std::string> BoardGeneratorProvider::BoardId() const {
    const BaseBoardLinkProvider* link = boardLinkProvider.Get();
    const IBoard* board = link ? link->Board() : nullptr;
    if (!board) return std::nullopt;
    return board->BoardId();
}

void BoardGeneratorProvider::OnEnable() {
    _generator = std::make_unique<eng::rx::ReactiveProperty<IGenerator*>>(nullptr);
    _sub = eng::rx::EveryUpdate().Subscribe([this](const int64_t&) {
        const BaseBoardLinkProvider* link = boardLinkProvider.Get();
        const IBoard* board = link ? link->Board() : nullptr;
        if (!board || !board->Generator()) return;
        _generator->SetValue(board->Generator());
        _sub.Dispose();
    });
}

void BoardGeneratorProvider::OnDisable() {
    _generator->Dispose();
    _sub.Dispose();
}

} // namespace game
