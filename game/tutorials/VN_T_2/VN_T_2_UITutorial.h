#pragma once
// The view of the second merge tutorial: the tap zone with the hand over the quest row's go
// button, the character's dialog over the order card, and the hint that points at the card.
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Transform;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class Button;

class VN_T_2_UITutorial final : public BaseUITutorial {
public:
    static constexpr const char* Address = "ui/tutorials/VN_T_2_UITutorial";

    // ---- template data ------------------------------------------------------------------------
    eng::CanvasGroup* clickZoneCanvas = nullptr;
    TutorialCharacterDialog* dialog = nullptr;
    // The tap zone inside clickZoneCanvas; a tap stands for a tap on the pointed button.
    Button* clickFireplaceZone = nullptr;
    eng::CanvasGroup* generatorClickCanvas = nullptr;
    // The pointing hand, one of the indicator roots; hidden until a step points.
    eng::GameObject* hand = nullptr;

    // The hide handle of the dialog's showing; null without a dialog.
    std::shared_ptr<TutorialCharacterDialog::HideHandler> ShowDialogHelp();
    // The hand and the tap zone on uiTransform, taps calling onClick; the handle stops both.
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowEnterContext(eng::Transform* uiTransform,
                                                                             std::function<void()> onClick);
    eng::async::Task<> HideEnterContext();
    // The hint fades in on tr with the hand following it; the handle stops the hand (the hint stays
    // until the view goes).
    eng::async::Task<std::shared_ptr<eng::rx::IDisposable>> ShowTransformClickHint(eng::Transform* tr);

    // The view's layout under Address.
    static void Register(const eng::assets::AssetDatabase& assets);

protected:
    void DeclareFields(TutorialViewFields& fields) const override;

private:
    void ShowHand(bool shown);
};

} // namespace game
