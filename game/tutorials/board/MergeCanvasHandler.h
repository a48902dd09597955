#pragma once
// The overlay with which the merge tutorials teach a merge. For each hint in turn the board takes
// only a drag from CellFrom and a drop on CellTo, a hand glides in a loop from the one cell to the
// other, and the hint is done once the board holds Item in CellTo. After the hints every cell works
// again.
//
// A hint naming a cell outside the board's cell list (or a board without a read model) fails the
// hints with an error naming the board and the hint before the board is restricted, so the
// calling tutorial's guard writes one line and ends its flow without marking anything.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/tutorials/board/BoardLookup.h"
#include "game/tutorials/board/MergeHint.h"

namespace eng {
class Camera;
class CanvasGroup;
class GameObject;
class RectTransform;
} // namespace eng

namespace game {

class IBoardService;
class IBoardTutorial;

class MergeCanvasHandler final : public eng::Component {
public:
    // One loop of the hand: fade in, glide to the target, rest, fade out, back to the start.
    static constexpr float FadeInSeconds = 0.6f;
    static constexpr float MoveSeconds = 1.0f;
    static constexpr float RestSeconds = 0.3f;
    static constexpr float FadeOutSeconds = 0.3f;
    static constexpr float BackSeconds = 0.1f;

    // ---- template data ------------------------------------------------------------------------
    eng::GameObject* _firstAnchor = nullptr;
    eng::GameObject* _secondAnchor = nullptr;
    eng::GameObject* _hand = nullptr;

    void Initialize(IBoardTutorial* boardTutorial, std::string boardKey, std::vector<MergeHint> steps,
                    std::shared_ptr<IBoardService> boardService, eng::RectTransform* boardImage,
                    eng::Camera* camera);

    // Runs the hints in order; completes when the last one is done. The token ends a pending wait
    // (the restrictions of the running hint are lifted then too).
    eng::async::Task<> StartMergeHints(eng::async::CancellationToken token = {});

    // The world point on the board image of a viewport point of the board's camera.
    [[nodiscard]] static eng::Vector3 GetWorldPositionByViewport(const eng::RectTransform& rect,
                                                                 eng::Vector3 viewport);
    // (Re)starts the hand's loop between the anchors as they stand now.
    void StartHintAnimation();

    [[nodiscard]] eng::CanvasGroup* Canvas() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CheckHint(const MergeHint& hint, size_t index) const;
    void PlaceAnchor(eng::GameObject* anchor, int cellId) const;
    void SetAnchorsActive(bool active) const;
    void LiftRestrictions() const;

    eng::CanvasGroup* _canvasGroup = nullptr;
    BoardRef _boardTutorial;
    std::string _boardKey;
    std::vector<MergeHint> _steps;
    std::shared_ptr<IBoardService> _boardService;
    eng::RectTransform* _boardImage = nullptr;
    eng::Camera* _camera = nullptr;
};

} // namespace game
