/*
 * Walks the player through a list of merges, one at a time, on a board it restricts to the two
 * cells of the current step. Initialize stores the inputs, and StartMergeHints then takes each
 * hint in turn: it checks the cells, sets the whitelists, watches the board model, places the
 * anchors and starts the looping hand. A step ends when the target cell holds the expected item,
 * and its restrictions and hand animation are removed before the next begins. The board is held
 * through a BoardRef because it can be destroyed during the waits.
 */
#include "game/tutorials/board/MergeCanvasHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/core/App.h"
#include "engine/rx/ScopedDisposable.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardElement.h"
#include "game/board/model/IBoardService.h"
#include "game/board/view/IBoardTutorial.h"

namespace game {

void MergeCanvasHandler::Awake() { _canvasGroup = GetComponent<eng::CanvasGroup>(); }

void MergeCanvasHandler::OnDestroy() {
    // The looping tween writes to the hand, so it is killed with this component; the tween manager
    // is reached only while an app exists.
    if (_hand && eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(_hand);
}

eng::CanvasGroup* MergeCanvasHandler::Canvas() const {
    // Before the first activation Awake has not run yet.
    return _canvasGroup ? _canvasGroup : GetComponent<eng::CanvasGroup>();
}

void MergeCanvasHandler::Initialize(IBoardTutorial* boardTutorial, std::string boardKey,
                                    std::vector<MergeHint> steps, std::shared_ptr<IBoardService> boardService,
                                    eng::RectTransform* boardImage, eng::Camera* camera) {
    _boardTutorial = BoardRef(boardTutorial);
    _boardKey = std::move(boardKey);
    _steps = std::move(steps);
    _boardService = std::move(boardService);
    _boardImage = boardImage;
    _camera = camera;
}

eng::Vector3 MergeCanvasHandler::GetWorldPositionByViewport(const eng::RectTransform& rect,
                                                            eng::Vector3 viewport) {
    const eng::Rect r = rect.GetRect();
    // Maps 0..1 across the rectangle, starting from its own x and y. With x = -100 and width =
    // 200, a viewport x of 0.25 gives local -50, which the transform then turns into world space.
    const eng::Vector3 local{r.x + viewport.x * r.width, r.y + viewport.y * r.height, 0};
    return rect.transform().TransformPoint(local);
}

void MergeCanvasHandler::CheckHint(const MergeHint& hint, size_t index) const {
    const auto board = _boardService ? _boardService->LoadBoard(_boardKey) : nullptr;
    const auto& model = board ? board->Value() : nullptr;
    if (!model) throw std::runtime_error("Merge hints: the board '" + _boardKey + "' has no read model");
    const int cells = static_cast<int>(model->Cells().size());
    for (const int cell : {hint.CellFrom, hint.CellTo}) {
        // Valid ids run from 0 to one less than the cell count, so a board of 9 cells accepts 0 to
        // 8.
        if (cell >= 0 && cell < cells) continue;
        throw std::runtime_error("Merge hint " + std::to_string(index) + " names cell " +
                                 std::to_string(cell) + ", outside the " + std::to_string(cells) +
                                 " cells of the board '" + _boardKey + "'");
    }
}

void MergeCanvasHandler::PlaceAnchor(eng::GameObject* anchor, int cellId) const {
    IBoardTutorial* board = _boardTutorial.Get();
    if (!anchor || !board || !_boardImage) return;
    eng::Vector2 viewport;
    // If the board gives no position for the cell, the anchor stays where it was.
    if (!board->TryGetCellViewport(cellId, viewport)) return;
    anchor->transform().SetPosition(GetWorldPositionByViewport(*_boardImage, {viewport.x, viewport.y, 0}));
}

void MergeCanvasHandler::SetAnchorsActive(bool active) const {
    if (_firstAnchor) _firstAnchor->SetActive(active);
    if (_secondAnchor) _secondAnchor->SetActive(active);
}

void MergeCanvasHandler::LiftRestrictions() const {
    // A board destroyed meanwhile (its scene went first) has nothing left to lift.
    if (IBoardTutorial* board = _boardTutorial.Get()) {
        board->AssingClickWhitelist(std::nullopt);
        board->AssignMoveWhiteList(std::nullopt);
    }
    if (_hand && eng::App::HasCurrent()) eng::tween::TweenManager::Current().Kill(_hand);
}

eng::async::Task<> MergeCanvasHandler::StartMergeHints(eng::async::CancellationToken token) {
    // A copy: the hints of this run stay as they were if the view is initialised again meanwhile.
    const std::vector<MergeHint> steps = _steps;
    SetAnchorsActive(true);
    for (size_t i = 0; i < steps.size(); ++i) {
        const MergeHint hint = steps[i];
        // Runs before the whitelists are set, so a bad hint throws without restricting the board.
        // It also proves that the service and the board's read model exist, which the subscription
        // below relies on without testing.
        CheckHint(hint, i);
        // Shared with the callback by value, so the flag stays valid for as long as either side
        // holds it.
        auto done = std::make_shared<bool>(false);
        if (IBoardTutorial* board = _boardTutorial.Get()) {
            board->AssingClickWhitelist(std::vector<int>{hint.CellFrom});
            board->AssignMoveWhiteList(std::vector<int>{hint.CellTo});
        }
        // The board's restrictions go when the step ends, however it ends (not after the handler).
        const eng::rx::ScopedDisposable restrictions(eng::rx::Disposable::Create([this, alive = AliveFlag()] {
            // The alive flag keeps this from touching a handler that was destroyed while the step
            // was waiting.
            if (*alive) LiftRestrictions();
        }));
        const eng::rx::Subscription watch = _boardService->LoadBoard(_boardKey)->Subscribe(
            [done, hint](const std::shared_ptr<const BoardConfigDto>& board) {
                if (!board) return;
                const auto cell = board->GetCell(hint.CellTo);
                // The board's state decides, not the move: whatever route brings the item to the
                // target cell completes the step.
                if (!IsEmpty(cell) && cell->Element->ElementId() == hint.Item) *done = true;
            });
        PlaceAnchor(_firstAnchor, hint.CellFrom);
        PlaceAnchor(_secondAnchor, hint.CellTo);
        // Must follow both PlaceAnchor calls, because the path is read from the anchors' positions
        // once, at the start.
        StartHintAnimation();
        while (!*done) {
            auto frame = eng::async::NextFrame(token);
            co_await frame;
        }
    }
    SetAnchorsActive(false);
}

void MergeCanvasHandler::StartHintAnimation() {
    if (!_hand || !_firstAnchor) return;
    auto& tweens = eng::tween::TweenManager::Current();
    // Ends the previous loop first, so two sequences never move the same hand.
    tweens.Kill(_hand);
    const eng::Vector3 start = _firstAnchor->transform().Position();
    const eng::Vector3 target = _secondAnchor ? _secondAnchor->transform().Position() : start;
    _hand->transform().SetPosition(start);
    eng::CanvasGroup* group = Canvas();
    if (!group) return;
    group->SetAlpha(0);
    eng::GameObject* hand = _hand;
    const auto alpha = [group] { return group->Alpha(); };
    const auto setAlpha = [group](float value) { group->SetAlpha(value); };
    const auto position = [hand] { return hand->transform().Position(); };
    const auto setPosition = [hand](eng::Vector3 value) { hand->transform().SetPosition(value); };
    // One cycle fades in at the first anchor, moves to the second, rests, fades out and travels
    // back while transparent. The fades act on the whole canvas group, not on the hand alone.
    auto sequence = eng::tween::MakeSequence();
    sequence->Append(eng::tween::To(alpha, setAlpha, 1.0f, FadeInSeconds));
    sequence->Append(eng::tween::To(position, setPosition, target, MoveSeconds));
    sequence->AppendInterval(RestSeconds);
    sequence->Append(eng::tween::To(alpha, setAlpha, 0.0f, FadeOutSeconds));
    sequence->Append(eng::tween::To(position, setPosition, start, BackSeconds));
    // Repeats without end, so it has to be killed; having the hand as target is what lets the Kill
    // calls find it.
    sequence->SetLoops(-1).SetTarget(_hand);
}

} // namespace game
