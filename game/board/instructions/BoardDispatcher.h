#pragma once
// The board controller, the board view factory and the board effects of a location scene.
//
// ApplyInstructions, for a call's list:
//   1. an empty list finishes at once;
//   2. working copies of the saved forms of every active board (IActiveBuildingsGUIDProvider);
//   3. the instructions grouped by board, in the order boards first occur, list order within a
//      board; each runs its handler: model step on the copy, then the step on the board's open view
//      (none without one);
//   4. every registered wrapper, in registration order, once: its follow-ups run as in 3;
//   5. IBoardService::UpdateBoard for every board any instruction named, in first-named order.
// A handler or wrapper that throws fails the call, and no board of the call reaches the board
// service. An instruction for a board that is not active, or of an unknown type, is skipped with an
// error line.
//
// Calls are queued: one runs at a time, in the order they were made, each on working copies taken
// when its turn comes, so a call never overwrites what an earlier one changed on a board both touch.
// A call that finishes without waiting (no open view) runs inside ApplyInstructions.
//
// Views: CreateBoardView instantiates the board view template (given at construction; its root
// carries the IBoardView), places it, initialises it with the location's services, this controller
// and the dispatcher's own processor, sets up its cell backgrounds and then fills it with the
// board's element views one after the other, without waiting. A view step is left when its view's
// object is destroyed.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Deps.h"
#include "game/board/generators/ITimerService.h"
#include "game/board/instructions/IBoardController.h"
#include "game/board/instructions/IBoardEffectsController.h"
#include "game/board/instructions/IBoardView.h"
#include "game/board/instructions/IBoardViewFactory.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/IAlreadyViewedElements.h"
#include "game/board/model/IBoardConfigProvider.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IElementsChainProvider.h"
#include "game/board/model/IElementsConfigProvider.h"
#include "game/foundation/contracts/IActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/TemplateReference.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/random/IRandomService.h"

namespace game {

class BoardDispatcher final : public IBoardViewFactory,
                              public IBoardController,
                              public IBoardEffectsController,
                              public std::enable_shared_from_this<BoardDispatcher> {
public:
    using Inject = eng::di::Deps<IBoardConfigProvider, IElementsConfigProvider, IElementsChainProvider,
                                 IBoardService, ITimerService, IEnergyProvider, IEnergyDecrementService,
                                 IEventBusesProvider, IAlreadyViewedElementsWritable,
                                 IActiveBuildingsGUIDProvider, eng::assets::AssetDatabase, IRandomService>;
    BoardDispatcher(std::shared_ptr<IBoardConfigProvider> boardConfigProvider,
                    std::shared_ptr<IElementsConfigProvider> elementsConfigProvider,
                    std::shared_ptr<IElementsChainProvider> elementsChainProvider,
                    std::shared_ptr<IBoardService> boardService, std::shared_ptr<ITimerService> timerService,
                    std::shared_ptr<IEnergyProvider> energyProvider,
                    std::shared_ptr<IEnergyDecrementService> energyDecrementService,
                    std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                    std::shared_ptr<IAlreadyViewedElementsWritable> alreadyViewedElementsWritable,
                    std::shared_ptr<IActiveBuildingsGUIDProvider> activeBuildingsGUIDProvider,
                    std::shared_ptr<eng::assets::AssetDatabase> assets,
                    std::shared_ptr<IRandomService> random, TemplateReference boardViewTemplate);

    // IBoardViewFactory
    eng::async::Task<IBoardView*> CreateBoardView(std::string boardId, eng::Vector3 positionInWorld) override;
    void CloseBoardView(const std::string& boardId) override;

    // IBoardController
    eng::async::Task<> ApplyInstructions(Instructions instructions) override;
    eng::async::Task<Instructions> ApplyInstructionsInTurn(InstructionsBuilder build) override;
    void ProvideWrapper(const std::shared_ptr<IInstructionWrapper>& wrapper) override;

    // IBoardEffectsController
    void SelectCell() override {}
    void ProvideHintElements(std::optional<std::vector<std::string>> elementIds,
                             const std::string& boardId) override;

    // The processor handed to every board view it opens.
    [[nodiscard]] const std::shared_ptr<IInstructionsProcessor>& Processor() const { return _processor; }
    // The open view of the board (the first opened), null when none is open.
    [[nodiscard]] IBoardView* FindOpenView(const std::string& boardId);

private:
    using Boards = std::vector<std::shared_ptr<BoardConfigSerializable>>;

    struct BoardViewContainer {
        BoardKey Key;
        IBoardView* View = nullptr;
        std::shared_ptr<bool> Alive;        // the view object's
        eng::async::CancellationToken Gone; // cancelled when the view object is destroyed
    };
    struct PendingCall {
        Instructions instructions;
        InstructionsBuilder build;           // when set, builds the list at the call's turn
        std::shared_ptr<Instructions> built; // where the built list goes
        eng::async::TaskCompletionSource<> done;
    };

    eng::async::Task<> Enqueue(PendingCall call);
    // Runs the call at once, with nothing queued or running before it.
    eng::async::Task<> RunNow(Instructions instructions);
    // With runningDone, waits for the call that is running and completes runningDone as it ends;
    // then runs the queued calls one after the other.
    static eng::async::Task<> Drain(BoardDispatcher* self, std::shared_ptr<BoardDispatcher> keepAlive,
                                    eng::async::Task<> running,
                                    std::optional<eng::async::TaskCompletionSource<>> runningDone);
    eng::async::Task<> Apply(Instructions instructions);
    eng::async::Task<> ApplyInstructionsInternal(Boards actualBoards, Instructions instructions);
    [[nodiscard]] Boards WorkingCopies() const;
    // Hands the board to the board service and remembers it (see LastUpdate).
    void Update(const std::shared_ptr<BoardConfigSerializable>& board);
    [[nodiscard]] BoardViewContainer* FindContainer(const std::string& boardId);
    [[nodiscard]] std::shared_ptr<IBoardController> AsController();
    static eng::async::Task<IBoardView*> OpenView(BoardDispatcher* self,
                                                  std::shared_ptr<BoardDispatcher> keepAlive,
                                                  std::string boardId, eng::Vector3 positionInWorld);
    static eng::async::Task<> Fill(std::shared_ptr<const BoardConfigDto> board, IBoardView* view,
                                   std::shared_ptr<IElementsConfigProvider> elements,
                                   std::shared_ptr<eng::assets::AssetDatabase> assets);

    std::shared_ptr<IBoardConfigProvider> _boardConfigProvider;
    std::shared_ptr<IElementsConfigProvider> _elementsConfigProvider;
    std::shared_ptr<IElementsChainProvider> _elementsChainProvider;
    std::shared_ptr<IBoardService> _boardService;
    std::shared_ptr<ITimerService> _timerService;
    std::shared_ptr<IEnergyProvider> _energyProvider;
    std::shared_ptr<IEnergyDecrementService> _energyDecrementService;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<IAlreadyViewedElementsWritable> _alreadyViewedElementsWritable;
    std::shared_ptr<IActiveBuildingsGUIDProvider> _activeBuildingsGUIDProvider;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    // The draws of the spawns (its processor's) and of the open views' hints.
    std::shared_ptr<IRandomService> _random;
    TemplateReference _boardViewTemplate;
    std::shared_ptr<IInstructionsProcessor> _processor;
    std::vector<BoardViewContainer> _boardViews;
    std::vector<std::weak_ptr<IInstructionWrapper>> _wrappers;
    std::deque<PendingCall> _pending;
    bool _draining = false;
    // Per board, the saved form this dispatcher last handed to the board service and the read model
    // the service published for it. While that read model is still the published one, the next
    // working copy is a copy of that saved form's cell list, sharing its elements (which the handlers
    // never change in place) instead of a conversion of every element. The board's publications are
    // counted: an update that published more than once (a watcher updated the board again) or not at
    // all is not remembered.
    struct LastUpdate {
        std::string boardId;
        std::shared_ptr<const BoardConfigDto> published;
        std::shared_ptr<const BoardConfigSerializable> saved;
        uint64_t publications = 0;
        eng::rx::Subscription watch;
    };
    std::vector<std::unique_ptr<LastUpdate>> _lastUpdates;

    [[nodiscard]] LastUpdate* FindLastUpdate(const std::string& boardId) const;
};

} // namespace game
