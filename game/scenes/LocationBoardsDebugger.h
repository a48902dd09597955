#pragma once
// Until the location's HUD exists, the debug console opens the building boards of the location:
// one action per building with a board ("Boards" / "Open <building key>"). The open board is shown
// by the location's board image and played with the pointer.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/instructions/IBoardViewFactory.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class ActualBoardProvider;
class BoardGeneratorProvider;

class LocationBoardsDebugger final : public eng::Component {
public:
    static constexpr const char* Category = "Boards";
    // Far from the location's own objects, so that the board camera sees only the board.
    static constexpr float BoardPosition = 999;

    using InjectMethod = eng::di::Deps<IBoardViewFactory, const LocationConfig>;
    void Construct(std::shared_ptr<IBoardViewFactory> factory, std::shared_ptr<const LocationConfig> config);

    // Opens the board, closing the one open before.
    void OpenBoard(const std::string& boardId);
    [[nodiscard]] const std::string& OpenBoardId() const { return _openBoardId; }

    eng::ObjectRef<ActualBoardProvider> boardProvider;
    // Follows the open board: started anew each time a board opens.
    eng::ObjectRef<BoardGeneratorProvider> generatorProvider;
    // Shown once a board is open.
    eng::ObjectRef<eng::GameObject> generateButton;
    // The board image: hidden, so that taps reach the settlement, until a board is open.
    eng::ObjectRef<eng::GameObject> boardImage;

protected:
    void OnDestroy() override { _registration.Disconnect(); }

private:
    static eng::async::Task<> Open(std::shared_ptr<IBoardViewFactory> factory, std::string boardId,
                                   eng::ObjectRef<LocationBoardsDebugger> self);

    std::shared_ptr<IBoardViewFactory> _factory;
    std::string _openBoardId;
    eng::Connection _registration;
};

} // namespace game
