#pragma once
// The view of the third merge tutorial: the hint over the order card, with the hand on the card.
#include <memory>

#include "engine/async/Task.h"
#include "game/tutorials/presentation/BaseUITutorial.h"

namespace eng {
class CanvasGroup;
class Transform;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class VN_T_3_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/VN_T_3_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::CanvasGroup* _canvasGroup = nullptr;
    eng::CanvasGroup* takeCanvas = nullptr;

    // The hand follows target while the hint fades in; the handle stops the hand.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowTakeHint(eng::Transform* target);
    eng::async::Task<> HideTakeHint();
    void HideAll() { HideAllCanvases(); }

    // The view's layout under Address.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;
};

} // namespace game
