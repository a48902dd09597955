#pragma once
// Opens the merge board of a building while the camera frames it, far from the settlement at
// (999, 999, 999) so that the board camera sees the board alone, and closes it again.
//
// Only one board is open through the handler: opening another closes the one before. A close (or
// another open) that comes while a board is still being made closes that board as soon as it
// exists, so no board stays open behind the settlement.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/board/instructions/IBoardViewFactory.h"
#include "game/ecs/context/IEcsContext.h"

namespace game {

class MergeBoardCreateHandler final : public eng::Component {
public:
    static constexpr float BoardPosition = 999;

    using InjectMethod = eng::di::Deps<IBoardViewFactory, IEcsContext>;
    void Construct(std::shared_ptr<IBoardViewFactory> boardViewFactory,
                   std::shared_ptr<IEcsContext> ecsContext);

    // Not awaited by its callers: a building without an entity or a board key opens nothing (the
    // board open before is closed all the same).
    void OpenBoard(const std::string& buildingId);
    void Close();

    // The board key of the open (or opening) board; empty when none.
    [[nodiscard]] const std::string& LastBoardId() const { return _lastBoardId; }
    // The view of the open board once it is made; null while none is open.
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<IBoardView*>& OpenedView() const {
        return _openedView;
    }

private:
    static eng::async::Task<> Create(std::shared_ptr<IBoardViewFactory> factory, std::string boardId,
                                     int opening, eng::ObjectRef<MergeBoardCreateHandler> self);

    std::shared_ptr<IBoardViewFactory> _boardViewFactory;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::string _lastBoardId;
    eng::rx::ReactiveProperty<IBoardView*> _openedView{nullptr};
    int _opening = 0; // counts the opens and closes, so a late board knows it is no longer wanted
};

} // namespace game
