#pragma once
// The disable views of the game's buttons: what a button shows when it can be clicked
// (MakeActive) and when it cannot (MakeDisabled).
//
//   AffectGraphicsVisibilityInteractableHandler  enables activeGraphics (switching their objects
//       on) and disables inActiveGraphics, or the other way round; a disabled graphic's object
//       is left as it is
//   AffectRootVisibilityInteractableHandler      switches the objects of the two lists
//   AlphaInteractivityVisibilityHandler          as the first, then dims the canvas group
//   ChangeColorInteractableHandler               tints its graphics to deactivatedColor and back
//                                                to the colours they had at the first refresh
//                                                (0.2 s colour tweens on game time)
//
// Objects are switched only when their own flag differs (SetActiveSafe).
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/ui/ButtonDisableViewHandler.h"

namespace eng {
class CanvasGroup;
class GameObject;
class Graphic;
} // namespace eng

namespace game {

// Lets a colour handler reach graphics that live on other objects.
class GraphicsProvider final : public eng::Component {
public:
    [[nodiscard]] const std::vector<eng::ObjectRef<eng::Graphic>>& Graphics() const { return graphics; }
    std::vector<eng::ObjectRef<eng::Graphic>> graphics;
};

class AffectGraphicsVisibilityInteractableHandler : public ButtonDisableViewHandler {
public:
    void MakeActive() override;
    void MakeDisabled() override;

    std::vector<eng::ObjectRef<eng::Graphic>> activeGraphics;
    std::vector<eng::ObjectRef<eng::Graphic>> inActiveGraphics;
};

class AffectRootVisibilityInteractableHandler final : public ButtonDisableViewHandler {
public:
    void MakeActive() override;
    void MakeDisabled() override;

    std::vector<eng::ObjectRef<eng::GameObject>> activeGraphics;
    std::vector<eng::ObjectRef<eng::GameObject>> inActiveGraphics;
};

class AlphaInteractivityVisibilityHandler final : public AffectGraphicsVisibilityInteractableHandler {
public:
    void MakeActive() override;
    void MakeDisabled() override;

    eng::ObjectRef<eng::CanvasGroup> canvasGroup; // optional
    float activeCanvasAlpha = 1;
    float inactiveCanvasAlpha = 0.5f;
};

class ChangeColorInteractableHandler final : public ButtonDisableViewHandler {
public:
    static constexpr float TintDuration = 0.2f;

    void MakeActive() override;
    void MakeDisabled() override;

    std::vector<eng::ObjectRef<eng::Graphic>> affectedGraphics;
    std::vector<eng::ObjectRef<GraphicsProvider>> graphicsProviders;
    eng::Color deactivatedColor{0.5f, 0.5f, 0.5f, 1};

private:
    // Remembers every graphic's colour on the first call; later calls keep the memory.
    void RememberColors();
    void Tint(bool toDefault);

    bool _remembered = false;
    std::map<eng::Graphic*, std::pair<eng::ObjectRef<eng::Graphic>, eng::Color>> _defaultColors;
};

} // namespace game
