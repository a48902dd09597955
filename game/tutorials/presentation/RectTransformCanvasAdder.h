#pragma once
// Lifting an interface element above the rest: the element's object gets a canvas of its own
// whose sorting overrides what it inherits, on a given sorting layer and order. The handle undoes
// the lift; a second disposal does nothing.
//
//   auto lift = RectTransformCanvasAdder::MoveToCanvas(button.GetRectTransform(), "Tutorial", 1001);
//   ...
//   lift->Dispose();   // the element draws where it drew before
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/common/PointedElements.h"

namespace eng {
class Canvas;
class Component;
class RectTransform;
} // namespace eng

namespace game {

// A lift, or any other undoable change a tutorial makes; disposing it undoes the change.
using TutorialHandle = std::shared_ptr<eng::rx::IDisposable>;

// The element had a canvas already: its sorting is put back on disposal.
class CanvasReturnerToStateDisposable final : public eng::rx::IDisposable {
public:
    explicit CanvasReturnerToStateDisposable(eng::Canvas& canvas);
    // Order, then layer, then the override flag, when the canvas still exists.
    void Dispose() override;

private:
    eng::ObjectRef<eng::Canvas> _canvas;
    int _oldSortOrder = 0;
    std::string _oldSortLayer;
    bool _overrdied = false;
    PointedElements::Lift _pointed;
};

// A canvas (and its tap receiver) was added for the lift: disposal removes them, in list order.
class CanvasDestroyerDisposable final : public eng::rx::IDisposable {
public:
    explicit CanvasDestroyerDisposable(std::vector<eng::ObjectRef<eng::Component>> componentsToRemove);
    void Dispose() override;
    // What disposal removes, in the order it removes it; empty once disposed.
    [[nodiscard]] const std::vector<eng::ObjectRef<eng::Component>>& ComponentsToRemove() const {
        return _componentsToRemove;
    }

private:
    std::vector<eng::ObjectRef<eng::Component>> _componentsToRemove;
    bool _held = true;
    PointedElements::Lift _pointed;
};

// The handle of a lift that could not be made: creating it writes "Empty element for overlay".
class ErrorDisposable final : public eng::rx::IDisposable {
public:
    static constexpr const char* EmptyElementLine = "Empty element for overlay";
    ErrorDisposable();
    void Dispose() override {}
};

namespace RectTransformCanvasAdder {

[[nodiscard]] TutorialHandle MoveToCanvas(eng::RectTransform& rectTransform, const std::string& layer,
                                          int overlay);

} // namespace RectTransformCanvasAdder

} // namespace game
