#pragma once
// The building's level as the player reads it ("Level 1" for level 0), following its level handler.
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Text;
}

namespace game {

class BaseBuildingLevelHandler;

class BuildingLevelLabel final : public eng::Component {
public:
    eng::ObjectRef<BaseBuildingLevelHandler> levelHandler;
    eng::ObjectRef<eng::Text> label;

    [[nodiscard]] static std::string LevelText(int level) { return "Level " + std::to_string(level + 1); }

protected:
    void Start() override;

private:
    eng::rx::Subscription _level;
};

} // namespace game
