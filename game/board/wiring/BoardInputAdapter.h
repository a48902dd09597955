#pragma once
// On the interface image that shows the board camera's render texture: gives the image that
// texture when it starts, and forwards the pointer down, up, drag and click events on it to the
// linked board as positions in the board camera's viewport. The event's screen position is taken
// into renderRectTransform's rectangle with the event's press camera: its lower-left corner is
// (0, 0), its upper-right corner (1, 1); points outside give values outside 0..1 and are forwarded
// as they are. An event whose position cannot be taken into the rectangle, or that comes while the
// link holds no board, is dropped.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/board/view/RendererTextureProvider.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"

namespace game {

class IBoardPointerHandler;

class BoardInputAdapter final : public eng::Component,
                                public eng::IPointerDownHandler,
                                public eng::IPointerUpHandler,
                                public eng::IDragHandler,
                                public eng::IPointerClickHandler {
public:
    void OnPointerDown(eng::PointerEventData& data) override;
    void OnPointerUp(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnPointerClick(eng::PointerEventData& data) override;

    // The viewport position of a screen point; none when it cannot be taken into the rectangle.
    [[nodiscard]] std::optional<eng::Vector2> ToViewport(eng::Vector2 screen,
                                                         const eng::Camera* camera) const;

    // Scene data.
    eng::ObjectRef<BaseBoardLinkProvider> boardProvider;
    eng::ObjectRef<eng::RectTransform> renderRectTransform;
    eng::ObjectRef<eng::RawImage> drawer;
    eng::ObjectRef<RendererTextureProvider> rendererTextureProvider;

protected:
    void Start() override;

private:
    // The linked board's pointer operations and the event's viewport position, when both exist.
    [[nodiscard]] IBoardPointerHandler* Target(const eng::PointerEventData& data,
                                               eng::Vector2& viewport) const;
};

} // namespace game
