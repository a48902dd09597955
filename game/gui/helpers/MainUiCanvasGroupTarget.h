#pragma once
// What hiding the main interface means on screen: the two interface roots registered under
// "location-ui-handler" and "main-ui-handler" get a canvas group with alpha 0 that neither takes
// nor blocks touches; showing removes that canvas group again. A root that is not registered is
// skipped.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/foundation/ui/MainUiExtensions.h"

namespace eng {
class CanvasGroup;
}

namespace game {

class MainUiCanvasGroupTarget final : public IMainUiVisibilityTarget {
public:
    void SetShown(bool shown) override;

private:
    // Groups removed by a show: their removal takes effect at the end of the frame, so a hide in
    // the same frame must not reuse them.
    std::vector<eng::ObjectRef<eng::CanvasGroup>> _removed;
};

} // namespace game
