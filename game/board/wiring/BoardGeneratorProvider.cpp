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
    _generatorGone.Dispose();
    _sub = eng::rx::EveryUpdate().Subscribe([this](const int64_t&) {
        if (_generator->Value()) return;
        const BaseBoardLinkProvider* link = boardLinkProvider.Get();
        const IBoard* board = link ? link->Board() : nullptr;
        IGenerator* generator = board ? board->Generator() : nullptr;
        if (!generator) return;
        // When the board is closed its generator goes with it: from then on it is handed out no
        // longer (none until a board with a generator is linked again).
        if (const auto* component = dynamic_cast<const eng::Component*>(generator))
            _generatorGone = component->DestroyToken().Register([this] { _generator->SetValue(nullptr); });
        _generator->SetValue(generator);
    });
}

void BoardGeneratorProvider::OnDisable() {
    _generatorGone.Dispose();
    _generator->Dispose();
    _sub.Dispose();
}

} // namespace game
