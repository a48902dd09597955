#pragma once
// Delivers one event to the handlers of an object. Execute calls every active, enabled component
// of the object that implements the handler interface (a handler that throws is logged and the
// others still run); ExecuteHierarchy walks from the object up to the first one that has a
// handler. Tests use these to press a target directly.
//
//   eng::ExecuteEvents::Execute(&button, data, &eng::IPointerClickHandler::OnPointerClick);
#include <exception>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class ExecuteEvents {
public:
    template <typename Handler> using Method = void (Handler::*)(PointerEventData&);

    // True when some handler ran.
    template <typename Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method);

    // The object that handled it, or null.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Method<Handler> method) {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler) Execute<Handler>(handler, data, method);
        return handler;
    }

    template <typename Handler> [[nodiscard]] static bool CanHandle(const GameObject* object) {
        if (!object) return false;
        for (Handler* h : object->GetComponents<Handler>())
            if (dynamic_cast<Component*>(h)->IsActiveAndEnabled()) return true;
        return false;
    }

    // The first object from root up that can handle the event, or null.
    template <typename Handler> [[nodiscard]] static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* o = root; o; o = o->Parent())
            if (CanHandle<Handler>(o)) return o;
        return nullptr;
    }
};

template <typename Handler>
bool ExecuteEvents::Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
    if (!target) return false;
    // A snapshot: a handler may add or remove components.
    const std::vector<Handler*> handlers = target->GetComponents<Handler>();
    bool ran = false;
    for (Handler* h : handlers) {
        auto* component = dynamic_cast<Component*>(h);
        if (!component || !*component->AliveFlag() || !component->IsActiveAndEnabled()) continue;
        ran = true;
        try {
            (h->*method)(data);
        } catch (const std::exception& e) {
            Log::Exception(e, "pointer event on '" + target->Name() + "'");
        }
    }
    return ran;
}

} // namespace eng
