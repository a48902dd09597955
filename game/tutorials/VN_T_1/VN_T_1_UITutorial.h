#pragma once
// The view of the first merge tutorial: the merge canvas that leads the player's drags on the
// shelter's board, and the pointer that shows what to tap (the generator, then an order card).
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/presentation/BaseUITutorial.h"

namespace eng::assets {
class AssetDatabase;
}

namespace game {

class VN_T_1_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/VN_T_1_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::Canvas* canvas = nullptr;
    MergeCanvasHandler* _mergeCanvasHandler = nullptr;
    eng::CanvasGroup* _generatorClickCanvas = nullptr;

    // Fades the merge canvas in, runs its hints and fades it out again under an input lock. The
    // token ends a pending hint (its board restrictions are lifted then).
    eng::async::Task<> ShowMergeHint(IBoardTutorial* boardTutorial, std::string boardKey,
                                     std::vector<MergeHint> steps,
                                     std::shared_ptr<IBoardService> boardService,
                                     eng::RectTransform* boardImage,
                                     eng::async::CancellationToken token = {});
    // The tap pointer over the object, following it each frame until the handle is disposed.
    eng::async::Task<std::shared_ptr<eng::rx::CompositeDisposable>>
    ShowTransformClickHint(eng::GameObject* target);
    void HideAll() { HideAllCanvases(); }

    // The view's layout: the merge canvas with its anchors and hand, and the tap pointer.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

} // namespace game
