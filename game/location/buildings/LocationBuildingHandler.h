#pragma once
// The handler component of a building of the location: a click on the building (one that does not
// end a drag) sends "open-building" with the building's key on the UI input bus, and the building's
// other handlers (level, power, queue, eat place...) are found through it by type.
//
// A handler is looked up on the building's own object first, then on `handlersRoot`, then among
// the children of `handlersRoot`. Only the types served (ServeHandlerType) can be asked for; the
// location's own handler types are served from the start.
#include <functional>
#include <map>
#include <typeindex>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"
#include "game/foundation/contracts/IHandlersProvider.h"

namespace game {

class GameObjectIdentifier;

class LocationBuildingHandler final : public eng::Component,
                                      public IHandlersProvider,
                                      public eng::IPointerClickHandler,
                                      public eng::IBeginDragHandler,
                                      public eng::IDragHandler,
                                      public eng::IEndDragHandler {
public:
    static constexpr const char* OpenBuildingEvent = "open-building";

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<GameObjectIdentifier> guidProvider; // the building's key
    eng::ObjectRef<eng::GameObject> handlersRoot;      // may be empty

    // Makes the handlers of type T findable through every building handler.
    template <typename T> static void ServeHandlerType() {
        Finders()[std::type_index(typeid(T))] = [](const eng::GameObject& object, bool inChildren) -> void* {
            return inChildren ? object.GetComponentInChildren<T>(true) : object.GetComponent<T>();
        };
    }

    void OnPointerClick(eng::PointerEventData& data) override;
    // The building takes the drag of a press that started on it, so a click that ends a drag is
    // known as one.
    void OnBeginDrag(eng::PointerEventData&) override {}
    void OnDrag(eng::PointerEventData&) override {}
    void OnEndDrag(eng::PointerEventData&) override {}

protected:
    [[nodiscard]] void* FindHandler(const std::type_info& type) const override;

private:
    using Finder = std::function<void*(const eng::GameObject&, bool inChildren)>;
    static std::map<std::type_index, Finder>& Finders();
    static void ServeLocationHandlers();
};

} // namespace game
