#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Physics.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UiGraphics.h"

namespace eng {
namespace {

// Presses closer together than this (real seconds) on the same object count as one multi-click.
constexpr float MultiClickSeconds = 0.3f;

float RealTime() { return App::HasCurrent() ? static_cast<float>(App::Current().Time().unscaledTime) : 0.0f; }

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

// Every event system alive, so that finding the current one need not walk the scenes.
std::vector<EventSystem*>& LiveSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Whether the walk over the loaded scenes' active objects (engine/render/SceneWalk.h) comes to this
// event system enabled: its object and every ancestor active, the topmost a root of a loaded scene.
bool ReachedByWalk(const EventSystem& system) {
    // Enabled, on an object, and that object and every ancestor active.
    if (!system.IsActiveAndEnabled() || !SceneManager::HasCurrent()) return false;
    const GameObject& object = system.gameObject();
    bool attached = false;
    for (size_t i = 0; i < object.ComponentCount() && !attached; ++i)
        attached = &object.ComponentAt(i) == &system;
    if (!attached) return false;
    const GameObject* top = &object;
    while (top->Parent())
        top = top->Parent();
    // A root is held by its own scene (made there, or moved there with its scene set): that scene
    // must hold it still and be loaded, or be the persistent one. Asked once a frame, so no list of
    // roots is made.
    const Scene& scene = top->GetScene();
    if (top->SiblingIndex() >= scene.RootCount()) return false;
    SceneManager& manager = SceneManager::Current();
    if (&scene == &manager.PersistentScene()) return true;
    for (const Scene* loaded : manager.Scenes())
        if (loaded == &scene) return true;
    return false;
}

} // namespace

EventSystem::EventSystem() { LiveSystems().push_back(this); }

EventSystem::~EventSystem() { std::erase(LiveSystems(), this); }

EventSystem* EventSystem::Current() {
    // The game has one event system: whether it counts is a question about it alone, not a walk
    // over every object of every scene (the location's camera asks once a frame).
    const std::vector<EventSystem*>& live = LiveSystems();
    if (live.empty()) return nullptr;
    if (live.size() == 1) return ReachedByWalk(*live.front()) ? live.front() : nullptr;
    // Several: the first in hierarchy order.
    const auto systems = FindActiveComponents<EventSystem>();
    return systems.empty() ? nullptr : systems.front();
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    const auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

std::optional<RaycastResult> EventSystem::Raycast(Vector2 screen) const {
    const std::vector<UiGraphic> graphics = CollectUiGraphics();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->RaycastTarget() || !it->blocksRaycasts) continue;
        if (!ContainsScreenPoint(*it, screen)) continue;
        RaycastResult r;
        r.gameObject = &it->graphic->gameObject();
        r.camera = it->camera;
        r.worldPosition = it->graphic->transform().Position();
        r.screenPosition = screen;
        return r;
    }
    std::vector<std::pair<Camera*, int>> cameras;
    for (PhysicsRaycaster* raycaster : FindActiveComponents<PhysicsRaycaster>()) {
        auto* camera = raycaster->GetComponent<Camera>();
        if (!camera || !camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
        cameras.emplace_back(camera, camera->CullingMask() & raycaster->EventMask());
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto& a, const auto& b) { return a.first->Depth() > b.first->Depth(); });
    for (const auto& [camera, mask] : cameras) {
        RaycastHit hit;
        const float range = camera->FarClipPlane() - camera->NearClipPlane();
        if (!Physics::Raycast(camera->ScreenPointToRay(screen), hit, range, mask)) continue;
        RaycastResult r;
        r.gameObject = hit.gameObject();
        r.camera = camera;
        r.distance = hit.distance;
        r.worldPosition = hit.point;
        r.screenPosition = screen;
        return r;
    }
    return std::nullopt;
}

PointerEventData& EventSystem::Track(int pointerId, Vector2 screen) {
    auto [it, added] = _pointers.try_emplace(pointerId);
    PointerEventData& data = it->second;
    if (added) {
        data.pointerId = pointerId;
        data.position = screen;
    }
    data.delta = screen - data.position;
    data.position = screen;
    data.used = false;
    data.pointerCurrentRaycast = Raycast(screen).value_or(RaycastResult{});
    return data;
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    std::erase_if(data.hovered, [](const ObjectRef<GameObject>& o) { return o == nullptr; });
    if (newEnter == nullptr || data.pointerEnter == nullptr) {
        const auto hovered = data.hovered;
        for (const auto& o : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(o.Get(), data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (newEnter == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* t = data.pointerEnter.Get(); t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [t](const ObjectRef<GameObject>& o) { return o.Get() == t; });
    }
    data.pointerEnter = newEnter;
    for (GameObject* t = newEnter; t && t != common; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t);
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 screen) {
    if (!IsActiveAndEnabled()) return;
    if (const PointerEventData* existing = GetPointer(pointerId); existing && existing->pressed)
        PointerUp(pointerId, existing->position);
    PointerEventData& data = Track(pointerId, screen);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(data, hit);

    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressed = true;
    data.pressPosition = screen;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = RealTime();
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < MultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.lastPress = pressed;
    data.rawPointerPress = hit;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    if (!IsActiveAndEnabled()) return;
    const PointerEventData* existing = GetPointer(pointerId);
    // A finger exists only while it is down; the mouse hovers.
    if (pointerId != MousePointerId && (!existing || !existing->pressed)) return;
    PointerEventData& data = Track(pointerId, screen);
    HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get());
    if (data.IsPointerMoving()) {
        const auto hovered = data.hovered;
        for (const auto& o : hovered)
            ExecuteEvents::Execute<IPointerMoveHandler>(o.Get(), data, &IPointerMoveHandler::OnPointerMove);
    }
    if (data.pressed) ProcessDrag(data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || data.pointerDrag == nullptr) return;
    if (!data.dragging) {
        const Vector2 moved = data.pressPosition - data.position;
        const float threshold = static_cast<float>(_dragThreshold);
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(int pointerId, Vector2 screen) {
    if (!IsActiveAndEnabled()) return;
    const PointerEventData* existing = GetPointer(pointerId);
    if (!existing || !existing->pressed) return;
    PointerEventData& data = Track(pointerId, screen);
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();

    // A handler may switch the event system off (an input lock taken on a click): its pointers are
    // gone then, and the release ends there.
    const auto tracked = [this, pointerId, &data] {
        const auto it = _pointers.find(pointerId);
        return it != _pointers.end() && &it->second == &data;
    };
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    if (!tracked()) return;
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    if (data.pointerPress != nullptr && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                                     &IPointerClickHandler::OnPointerClick);
    if (!tracked()) return;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag != nullptr && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    if (!tracked()) return;
    data.dragging = false;
    data.pointerDrag = nullptr;
    data.pressed = false;

    if (pointerId != MousePointerId) {
        HandleEnterExit(data, nullptr);
        _pointers.erase(pointerId);
        return;
    }
    if (over != data.pointerEnter.Get()) {
        HandleEnterExit(data, nullptr);
        HandleEnterExit(data, over);
    }
}

void EventSystem::OnDisable() {
    // Pointers held while the system is off are forgotten without events: nothing may react to
    // input while taps are blocked.
    _pointers.clear();
}

} // namespace eng
