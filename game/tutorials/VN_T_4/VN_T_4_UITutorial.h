#pragma once
// The view of the fourth merge tutorial: the merge canvas with its anchors and hand, and the tap
// pointer's canvas group.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "game/tutorials/board/MergeCanvasHandler.h"
#include "game/tutorials/presentation/BaseUITutorial.h"

namespace game {

class VN_T_4_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/VN_T_4_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::Canvas* canvas = nullptr;
    MergeCanvasHandler* _mergeCanvasHandler = nullptr;
    eng::CanvasGroup* _generatorClickCanvas = nullptr;

    // Fades the merge canvas in, runs its hints and fades it out again.
    eng::async::Task<> ShowMergeHint(IBoardTutorial* boardTutorial, std::string boardKey,
                                     std::vector<MergeHint> steps,
                                     std::shared_ptr<IBoardService> boardService,
                                     eng::RectTransform* boardImage);
    void HideAll() { HideAllCanvases(); }
    // Shows the tap pointer over the generator's icon: the pointer's group fades in from 0 over
    // GeneratorHintFade seconds of game time while the pointer objects follow the icon; the handle
    // stops the following.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
    ShowGeneratorClickHint(eng::Transform* generatorIconTransform);

    static constexpr float GeneratorHintFade = 0.3f;

    // The view template: the merge canvas (anchors and hand) and the pointer's group, all hidden.
    static void Register();

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

} // namespace game
