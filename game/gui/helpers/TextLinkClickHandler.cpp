/*
 * Converts the screen position of a tap into the local space of the text's rectangle, asks which
 * link lies at that point and sends that link's id to the subscribers.
 */
#include "game/gui/helpers/TextLinkClickHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLinks.h"

namespace game {

void TextLinkClickHandler::OnPointerClick(eng::PointerEventData& data) {
    if (!_text) _text = GetComponent<eng::Text>();
    auto* rect = _text ? _text->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    eng::Vector2 local;
    if (!rect ||
        !eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position, nullptr, local))
        return;
    const int index = eng::TextLinks::FindIntersectingLink(*_text, local);
    if (index < 0) return;
    const auto ids = eng::TextLinks::LinkIds(*_text);
    // The index and the ids come from separate calls, so an index past the end of the list sends
    // nothing.
    if (const auto i = static_cast<size_t>(index); i < ids.size()) _onLinkClick.OnNext(ids[i]);
}

} // namespace game
