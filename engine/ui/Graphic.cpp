/*
 * Ties a graphic to its object: Awake and GetRectTransform both add a missing RectTransform, while
 * GetCanvas searches anew on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform& Graphic::GetRectTransform() const { return gameObject().GetOrAddComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

void Graphic::Awake() { gameObject().GetOrAddComponent<RectTransform>(); }

} // namespace eng
