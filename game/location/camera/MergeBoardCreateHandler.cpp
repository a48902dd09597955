/*
 * Turns a building id into its board key, has the factory make the view asynchronously, and
 * publishes that view once it is ready. OpenBoard closes first and then starts Create with the
 * current value of _opening; a different value after the wait means the result is stale.
 */
#include "game/location/camera/MergeBoardCreateHandler.h"

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

void MergeBoardCreateHandler::Construct(std::shared_ptr<IBoardViewFactory> boardViewFactory,
                                        std::shared_ptr<IEcsContext> ecsContext) {
    _boardViewFactory = std::move(boardViewFactory);
    _ecsContext = std::move(ecsContext);
}

void MergeBoardCreateHandler::OpenBoard(const std::string& buildingId) {
    Close();
    if (!_boardViewFactory || !_ecsContext) return;
    const BuildingEntity* building = GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), buildingId);
    if (!building || !building->Has<BoardKeyComponent>()) return;
    _lastBoardId = building->Get<BoardKeyComponent>().Key;
    eng::async::Forget(Create(_boardViewFactory, _lastBoardId, _opening, this));
}

// The counter moves before the early return, so each call outdates a creation still in progress.
// The published view is cleared before the factory closes the board, so OpenedView no longer
// offers it by then.
void MergeBoardCreateHandler::Close() {
    ++_opening;
    _openedView.SetValue(nullptr);
    if (_lastBoardId.empty()) return;
    if (_boardViewFactory) _boardViewFactory->CloseBoardView(_lastBoardId);
    _lastBoardId.clear();
}

// Static, with the factory and the id taken by value, because the wait can outlast the component:
// the stale board can still be closed when self has become null.
eng::async::Task<> MergeBoardCreateHandler::Create(std::shared_ptr<IBoardViewFactory> factory,
                                                   std::string boardId, int opening,
                                                   eng::ObjectRef<MergeBoardCreateHandler> self) {
    const eng::Vector3 position{BoardPosition, BoardPosition, BoardPosition};
    auto create = factory->CreateBoardView(boardId, position);
    IBoardView* view = co_await create;
    // Closed or replaced while it was being made: the close found nothing open then.
    if (!view) co_return;
    if (self == nullptr || self->_opening != opening) {
        factory->CloseBoardView(boardId);
        co_return;
    }
    self->_openedView.SetValue(view);
}

} // namespace game
