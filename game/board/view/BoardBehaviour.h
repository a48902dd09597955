#pragma once
// The visible, touchable merge board of one building: the root component of the board view
// template, which the board controller instantiates once per open board. Its own camera draws the
// cell backgrounds and element views into a render texture that an interface image shows; the board
// input adapter on that image turns touches into positions in the camera's viewport (0..1) and calls
// the pointer operations here.
//
// The view never changes the board's saved form. A finished drag asks the instruction processor for
// the move's instructions and hands them to the board controller, which changes the model and then
// plays the IBoardView steps below. Taps select (SelectedCell, "SelectionChanged" on the bus
// "BoardSelectionContext"); tutorials restrict taps and drags through IBoardTutorial; a merge hint
// plays every 2 s (scaled time) on an idle board.
//
// The code is in three files: BoardBehaviour.cpp (set-up and the view steps), BoardInput.cpp
// (pointer input and the tutorial operations), BoardHint.cpp (the hint).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Camera.h"
#include "engine/rx/ReactiveDictionary.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "game/board/generators/BoardGeneratorBehaviour.h"
#include "game/board/instructions/IBoardView.h"
#include "game/board/view/BoardLocker.h"
#include "game/board/view/BoardRuntimeAttributes.h"
#include "game/board/view/CellBackgroundBehaviour.h"
#include "game/board/view/DragSession.h"
#include "game/board/view/ElementBehaviour.h"
#include "game/board/view/IBoard.h"
#include "game/board/view/IBoardPointerHandler.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/board/view/RendererTextureProvider.h"
#include "game/board/view/SelectionBehaviour.h"

namespace game {

class BoardBehaviour : public eng::Component,
                       public IBoard,
                       public IBoardView,
                       public IBoardPointerHandler,
                       public IBoardTutorial,
                       public eng::IPointerDownHandler,
                       public eng::IPointerUpHandler,
                       public eng::IPointerMoveHandler,
                       public eng::IPointerClickHandler {
public:
    static constexpr double HintPeriod = 2.0;
    static constexpr float RaycastDistance = 100;
    static constexpr int DragIconSortingOrder = 40;
    static constexpr int SwapFrames = 5;
    static constexpr const char* DragIconName = "icon";

    // ---- IBoard -------------------------------------------------------------------------------
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& SelectedCell() const override;
    [[nodiscard]] std::shared_ptr<IBoardController> BoardController() const override {
        return _boardController;
    }
    [[nodiscard]] std::shared_ptr<IInstructionsProcessor> InstructionsProcessor() const override {
        return _instructionsProcessor;
    }
    [[nodiscard]] IGenerator* Generator() const override { return generatorBehaviour.Get(); }
    [[nodiscard]] const std::string& BoardId() const override { return _boardId; }
    [[nodiscard]] bool HasEmptyCells() const override;

    // ---- IBoardView ---------------------------------------------------------------------------
    [[nodiscard]] eng::GameObject& ViewObject() const override { return gameObject(); }
    [[nodiscard]] eng::Camera* ViewCamera() const override { return renderCamera.Get(); }
    // Completes at once.
    eng::async::Task<>
    Initialize(eng::Vector2 boardSize, std::shared_ptr<ITimerService> timerService,
               std::shared_ptr<IElementsChainProvider> elementsChainProvider,
               std::shared_ptr<IBoardController> boardController,
               std::shared_ptr<IEventBusesProvider> eventBusesProvider,
               std::shared_ptr<IEnergyProvider> energyProvider,
               std::shared_ptr<IEnergyDecrementService> energyDecrementService,
               std::shared_ptr<IInstructionsProcessor> instructionsProcessor,
               std::shared_ptr<IAlreadyViewedElementsWritable> alreadyViewedElementsWritable,
               std::shared_ptr<IBoardService> boardService, std::shared_ptr<IRandomService> random,
               std::string boardId) override;
    // Walks the cells row by row from the bottom, each row from the left: the k-th cell takes
    // images[k mod count]. No templates: an error line and no backgrounds.
    void SetupBackground(const std::vector<TemplateReference>& images) override;
    // Ignores a cell off the board; an occupied cell fails the task (with an error line).
    eng::async::Task<> AddElement(int cellId, IElementView* elBehaviour, AnimationParameters aparms) override;
    // Both cells stand empty for 5 frames before the views change places.
    eng::async::Task<> SwapElements(int sourceCellId, int targetCellId, AnimationParameters aparms) override;
    // Ends when the moved view's animation ends; an occupied target fails the task.
    eng::async::Task<> MoveElement(int sourceCellId, int targetCellId, AnimationParameters aparms) override;
    eng::async::Task<> RemoveElement(int cellId, AnimationParameters aparms) override;
    eng::async::Task<> RemoveHider(int cellId, AnimationParameters aparms) override;
    eng::async::Task<> RemoveBlocker(int cellId, AnimationParameters aparms) override;
    eng::async::Task<> SelectCell(int cellId) override;
    [[nodiscard]] std::string GetCellContent(int cellId) const override;
    eng::async::Task<> AssignOrder(int cellId, std::vector<std::string> orderId) override;
    eng::async::Task<> UnassignOrders(int cellId, std::vector<std::string> orders) override;
    eng::async::Task<> ResetBoardState() override;
    void ProvideHintElements(std::optional<std::vector<std::string>> elementIds) override;

    // ---- IBoardPointerHandler (all ignored while the board is locked) --------------------------
    void OnPointerDown(eng::Vector2 viewport) override;
    void OnPointerMove(eng::Vector2 viewport) override;
    void OnPointerUp(eng::Vector2 viewport) override;
    void OnPointerClick(eng::Vector2 viewport) override;
    // Pointer events on the view's own collider, converted with the event's enter camera.
    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;
    void OnPointerMove(eng::PointerEventData& data) override;
    void OnPointerClick(eng::PointerEventData& data) override;

    // ---- IBoardTutorial -----------------------------------------------------------------------
    void AssingClickWhitelist(std::optional<std::vector<int>> cellIds) override;
    void AssignMoveWhiteList(std::optional<std::vector<int>> cellIds) override;
    void StopHintAnimations() override;
    void ResetHint() override;
    void AssignGeneratorWhiteList(GeneratorWhiteList elements) override;
    void UpdateLockView() override;
    bool TryGetCellViewport(int cellId, eng::Vector2& viewport) const override;

    // ---- state the tests and the interface read -----------------------------------------------
    [[nodiscard]] const std::optional<BoardRuntimeAttributes>& Attributes() const { return _boardAttributes; }
    [[nodiscard]] bool IsLocked() const { return _locker.IsLocked(); }
    [[nodiscard]] const std::optional<DragSession>& CurrentDrag() const { return _dragSession; }
    // The element view in the cell, null when none.
    [[nodiscard]] ElementBehaviour* ElementAt(int cellId) const;
    [[nodiscard]] CellBackgroundBehaviour* BackgroundAt(int cellId) const;
    // The cell under a viewport position, -1 when the camera's ray hits nothing.
    [[nodiscard]] int HoveringCell(eng::Vector2 viewport) const;
    // The two views of the hint showing now (empty when none is).
    [[nodiscard]] std::vector<ElementBehaviour*> HintElements() const;

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<RendererTextureProvider> rendererTextureProvider;
    float additionalCameraSize = 0;
    eng::ObjectRef<eng::Camera> renderCamera;
    eng::ObjectRef<BoardGeneratorBehaviour> generatorBehaviour;
    eng::ObjectRef<eng::GameObject> elementsParent;
    float elementSize = 0.9f;
    eng::ObjectRef<SelectionBehaviour> _selectionBehaviour;
    std::string _destroyParticle; // template address; empty for none
    std::string _mergeParticle;   // played where a merge makes its element; empty for none
    std::string _produceParticle; // played where an element is produced; empty for none

protected:
    void OnDestroy() override;
    // The effect of the template at the cell's centre, above the elements.
    void PlayEffectAt(const std::string& address, int cellId);

private:
    using ElementRef = eng::ObjectRef<ElementBehaviour>;

    // Set-up and view steps (BoardBehaviour.cpp).
    void ObserveOrderMarks();
    [[nodiscard]] static bool HasOrderMarks(const ElementBehaviour& view);
    void Place(ElementBehaviour& view, int cellId);
    // Puts the view under the cell; false (with an error line) when the cell holds a view already.
    bool Put(int cellId, ElementBehaviour& view);
    void RecordViewed(const ElementBehaviour& view);
    void Deselect();
    eng::async::Task<> RunSwap(int sourceCellId, int targetCellId, AnimationParameters aparms);
    // Puts a swapped view into its new cell, shows it and starts its animation.
    void PutSwapped(ElementBehaviour* view, int cellId, const AnimationParameters& aparms);
    eng::async::Task<> RunMove(ElementRef view, int targetCellId, AnimationParameters aparms);
    eng::async::Task<> RunRemoveHider(ElementRef view);

    // Input (BoardInput.cpp).
    [[nodiscard]] static bool Holds(const std::optional<std::vector<int>>& list, int cellId);
    [[nodiscard]] eng::Vector2 ToViewport(const eng::PointerEventData& data) const;
    void PositionDragIcon(eng::Vector2 viewport);
    void EndDrag();
    // A drag from the tutorial's target cell onto its source cell, which the tutorial allows the
    // other way round.
    [[nodiscard]] bool ReversedTutorialDrag(int source, int target) const;
    eng::async::Task<> ApplyDrop(int sourceCellId, int targetCellId);

    // Hint (BoardHint.cpp).
    struct HintPair {
        ElementRef first;
        ElementRef second;
    };
    [[nodiscard]] std::optional<HintPair> ChoosePair() const;
    eng::async::Task<> ShowHint();
    void CancelHintAnimations();

    std::string _boardId;
    std::shared_ptr<IBoardController> _boardController;
    std::shared_ptr<IEventBusesProvider> _eventBusesProvider;
    std::shared_ptr<IElementsChainProvider> _elementsChainProvider;
    std::shared_ptr<IRandomService> _random;
    std::shared_ptr<IInstructionsProcessor> _instructionsProcessor;
    std::shared_ptr<IAlreadyViewedElementsWritable> _alreadyViewedElementsWritable;
    std::optional<BoardRuntimeAttributes> _boardAttributes;

    BoardLocker _locker;
    std::optional<DragSession> _dragSession;
    std::optional<std::vector<int>> _clickWhiteList;
    std::optional<std::vector<int>> _moveWhiteList;

    eng::rx::ReactiveDictionary<int, ElementRef> _board;
    std::map<int, eng::ObjectRef<CellBackgroundBehaviour>> _bgElements;
    eng::rx::CompositeDisposable _boardObservation;

    eng::rx::Subscription _hintSubscription;
    std::optional<std::vector<ElementRef>> _hintElements;
    bool _isHintCancelled = false;
    std::optional<std::vector<std::string>> _hintIds;
};

} // namespace game
