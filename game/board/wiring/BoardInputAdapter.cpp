/*
 * Turns pointer events on the image into calls on the linked board. Each handler goes through
 * Target, which converts the position and looks up the board anew, so a change of board takes
 * effect with the next event. A drag arrives at the board as a pointer move.
 */
#include "game/board/wiring/BoardInputAdapter.h"

#include "engine/ui/RectTransformUtility.h"
#include "game/board/view/IBoardPointerHandler.h"

namespace game {

void BoardInputAdapter::Start() {
    eng::RawImage* image = drawer.Get();
    RendererTextureProvider* provider = rendererTextureProvider.Get();
    if (image && provider) image->SetTexture(provider->Texture());
}

std::optional<eng::Vector2> BoardInputAdapter::ToViewport(eng::Vector2 screen,
                                                          const eng::Camera* camera) const {
    const eng::RectTransform* rect = renderRectTransform.Get();
    if (!rect) return std::nullopt;
    eng::Vector2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, camera, local))
        return std::nullopt;
    const eng::Rect area = rect->GetRect();
    // An empty rectangle would make the division below divide by zero.
    if (area.width == 0 || area.height == 0) return std::nullopt;
    // With x -200, width 400 and local x 100 the result is 0.75; with y -100, height 200 and local
    // y -50 it is 0.25.
    return eng::Vector2{(local.x - area.x) / area.width, (local.y - area.y) / area.height};
}

IBoardPointerHandler* BoardInputAdapter::Target(const eng::PointerEventData& data,
                                                eng::Vector2& viewport) const {
    const std::optional<eng::Vector2> converted = ToViewport(data.position, data.pressEventCamera());
    if (!converted) return nullptr;
    const BaseBoardLinkProvider* link = boardProvider.Get();
    // IBoard does not declare the pointer calls, so the board is cast across to its other
    // interface; a null board or one without that interface gives null.
    auto* board = dynamic_cast<IBoardPointerHandler*>(link ? link->Board() : nullptr);
    if (!board) return nullptr;
    // Written only on success, so callers may read viewport only when the returned pointer is not
    // null.
    viewport = *converted;
    return board;
}

void BoardInputAdapter::OnPointerDown(eng::PointerEventData& data) {
    eng::Vector2 viewport;
    if (IBoardPointerHandler* board = Target(data, viewport)) board->OnPointerDown(viewport);
}

void BoardInputAdapter::OnPointerUp(eng::PointerEventData& data) {
    eng::Vector2 viewport;
    if (IBoardPointerHandler* board = Target(data, viewport)) board->OnPointerUp(viewport);
}

void BoardInputAdapter::OnDrag(eng::PointerEventData& data) {
    eng::Vector2 viewport;
    if (IBoardPointerHandler* board = Target(data, viewport)) board->OnPointerMove(viewport);
}

void BoardInputAdapter::OnPointerClick(eng::PointerEventData& data) {
    eng::Vector2 viewport;
    if (IBoardPointerHandler* board = Target(data, viewport)) board->OnPointerClick(viewport);
}

} // namespace game
