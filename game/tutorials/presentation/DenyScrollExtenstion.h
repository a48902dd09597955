#pragma once
// Keeps a scrolling parent from scrolling while a tutorial points at an element inside it: the
// element's object takes the drags that start on it and does nothing with them.
//
//   auto block = DenyScrollExtenstion::StopDrag(card);   // drags on card no longer reach the list
//   block->Dispose();                                     // they do again
#include <memory>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace eng {
class GameObject;
}

namespace game {

// Answers begin-drag, drag and end-drag with nothing, so they stop here.
class DenyScrollInstance final : public eng::Component,
                                 public eng::IBeginDragHandler,
                                 public eng::IDragHandler,
                                 public eng::IEndDragHandler {
public:
    void OnBeginDrag(eng::PointerEventData&) override {}
    void OnDrag(eng::PointerEventData&) override {}
    void OnEndDrag(eng::PointerEventData&) override {}
};

namespace DenyScrollExtenstion {

// Removes the blocker on disposal, when it still exists.
class DisposableHandler final : public eng::rx::IDisposable {
public:
    explicit DisposableHandler(DenyScrollInstance& instance) : _instance(&instance) {}
    void Dispose() override;

private:
    eng::ObjectRef<DenyScrollInstance> _instance;
};

[[nodiscard]] std::shared_ptr<eng::rx::IDisposable> StopDrag(eng::GameObject& object);

} // namespace DenyScrollExtenstion

} // namespace game
