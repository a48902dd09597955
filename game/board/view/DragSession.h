#pragma once
// One drag on a board view: the cell and element it started from and the icon that follows the
// pointer.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace game {

struct DragSession {
    int SourceCellId = -1;
    std::string SourceElementId;
    eng::ObjectRef<eng::GameObject> DraggingObject;
};

} // namespace game
