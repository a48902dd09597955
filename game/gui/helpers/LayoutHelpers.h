#pragma once
// Small layout helpers of the interface.
//
//   SizeFitterToLayoutElement  keeps its own rectangle's height, and its layout element's
//                              preferred height, equal to the height of the source rectangle
//   CustomScreen::SafeArea     the part of the screen free of notches and rounded corners
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class LayoutElement;
class RectTransform;
} // namespace eng

namespace game {

class SizeFitterToLayoutElement final : public eng::Component {
public:
    [[nodiscard]] eng::RectTransform* horizontalFit() const { return m_source.Get(); }
    void SetHorizontalFit(eng::RectTransform* source);
    // The vertical fitting; true when it changed something.
    bool Fit();

    eng::ObjectRef<eng::RectTransform> m_source; // scene data

protected:
    void LateUpdate() override { Fit(); }

private:
    eng::ObjectRef<eng::LayoutElement> m_layoutElement;
    eng::ObjectRef<eng::RectTransform> m_Rect;
};

struct CustomScreen {
    [[nodiscard]] static eng::Rect SafeArea();
};

} // namespace game
