/*
 * Stacks the active children downwards with one running offset, rewriting their vertical anchors,
 * pivot, height and position on each pass.
 */
#include "game/ui/popups/common/VerticalListLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

void VerticalListLayout::SetLayoutVertical() {
    float top = paddingTop;
    bool first = true;
    for (eng::GameObject* child : gameObject().Children()) {
        if (!child->ActiveSelf()) continue;
        auto* rect = child->GetComponent<eng::RectTransform>();
        if (!rect) continue;
        const auto* element = child->GetComponent<eng::LayoutElement>();
        if (element && element->IgnoreLayout()) continue;
        // A preferred height of -1 counts as not set; other negative values are used.
        const float height =
            element && element->PreferredHeight() != -1 ? element->PreferredHeight() : rect->SizeDelta().y;
        if (!first) top += spacing;
        first = false;
        rect->SetAnchorMin({rect->AnchorMin().x, 1});
        rect->SetAnchorMax({rect->AnchorMax().x, 1});
        rect->SetPivot({rect->Pivot().x, 1});
        rect->SetSizeDelta({rect->SizeDelta().x, std::max(0.f, height)});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -top});
        // Adds the unclamped height: with spacing 10 and height -4, the next child starts 6 below
        // this one's top.
        top += height;
    }
}

} // namespace game
