/*
 * Copies a source rectangle's height to the component's own rectangle and layout element, at once
 * when the source changes and again in every LateUpdate.
 */
#include "game/gui/helpers/LayoutHelpers.h"

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace game {

void SizeFitterToLayoutElement::SetHorizontalFit(eng::RectTransform* source) {
    if (m_source == source) return;
    m_source = source;
    Fit();
}

bool SizeFitterToLayoutElement::Fit() {
    const eng::RectTransform* source = m_source.Get();
    if (!source) return false;
    // Found or added on first use and then kept, so the object need not carry either component
    // beforehand.
    if (!m_layoutElement) m_layoutElement = &gameObject().GetOrAddComponent<eng::LayoutElement>();
    if (!m_Rect) m_Rect = &gameObject().GetOrAddComponent<eng::RectTransform>();
    const float height = source->Size().y;
    // The preferred height serves as the record of the last fit, so a source that keeps its height
    // causes no further writes each frame.
    if (std::fabs(m_layoutElement->PreferredHeight() - height) < 1e-4f) return false;
    m_Rect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, height);
    m_layoutElement->SetPreferredHeight(height);
    return true;
}

eng::Rect CustomScreen::SafeArea() {
    return {0, 0, static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height())};
}

} // namespace game
