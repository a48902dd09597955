#pragma once
// Interface fixtures: an overlay canvas to put graphics on, a component that records the pointer
// events it receives, and a click delivered straight to a target.
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng::test {

// Writes "<tag>:<event>" for each pointer event to a shared journal.
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
public:
    PointerRecorder(std::vector<std::string>& journal, std::string tag)
        : _journal(&journal), _tag(std::move(tag)) {}

    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData&) override { Write("beginDrag"); }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("endDrag"); }

private:
    void Write(const char* event) { _journal->push_back(_tag + ":" + event); }

    std::vector<std::string>* _journal;
    std::string _tag;
};

// Sets the screen's size for the life of the fixture and puts the default back after.
class ScopedScreen {
public:
    ScopedScreen(int width, int height) { Screen::SetSize(width, height); }
    ~ScopedScreen() { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;
};

// A screen-space overlay canvas filling the screen.
inline Canvas& MakeOverlayCanvas(GameObject& object, int sortingOrder = 0) {
    object.GetOrAddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(sortingOrder);
    canvas.FitToScreen();
    return canvas;
}

// Gives the object a rectangle that covers screen pixels [x, x + w) x [y, y + h) (origin bottom-left),
// made under a canvas that fills the screen.
inline RectTransform& PlaceRect(GameObject& object, Rect rect) {
    auto& rt = object.GetOrAddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({rect.width, rect.height});
    rt.SetAnchoredPosition({rect.x, rect.y});
    return rt;
}

// The same, with an image on it.
inline Image& MakeImageAt(GameObject& object, Rect rect, std::string sprite = {}) {
    PlaceRect(object, rect);
    auto& image = object.AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    return image;
}

// Down, up and click on the target itself, as a tap that hit it would deliver them.
inline void Click(GameObject& target) {
    PointerEventData data;
    data.pointerPress = &target;
    data.eligibleForClick = true;
    ExecuteEvents::Execute<IPointerDownHandler>(&target, data, &IPointerDownHandler::OnPointerDown);
    ExecuteEvents::Execute<IPointerUpHandler>(&target, data, &IPointerUpHandler::OnPointerUp);
    ExecuteEvents::Execute<IPointerClickHandler>(&target, data, &IPointerClickHandler::OnPointerClick);
}

// A tap at a screen point through the event system: finger down, then up at the same point.
inline void TapAt(EventSystem& events, Vector2 screen, int pointerId = 0) {
    events.PointerDown(pointerId, screen);
    events.PointerUp(pointerId, screen);
}

} // namespace eng::test
