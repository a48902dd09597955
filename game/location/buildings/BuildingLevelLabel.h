#pragma once
// The building's level under its picture, following its level handler: the same number its panel
// shows ("Level 1" for level index 1), and "Level MAX" once it stands at its highest level. It
// gives way to the main screen's level marks: while those are switched on it shows nothing, so a
// building carries one level mark.
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/di/DepsWithContainer.h"
#include "game/foundation/features/IAvailableFeaturesService.h"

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
    static constexpr const char* MaxLevelText = "Level MAX";

    eng::ObjectRef<BaseBuildingLevelHandler> levelHandler;
    eng::ObjectRef<eng::Text> label;

    using InjectMethod = eng::di::DepsWithContainer<>;
    void Construct(eng::di::Container& container);

    // A highest level of 0 is a building without levels (or one not linked yet): no MAX then.
    [[nodiscard]] static std::string LevelText(int level, int maxLevel = 0) {
        if (maxLevel > 0 && level >= maxLevel) return MaxLevelText;
        return "Level " + std::to_string(level);
    }

protected:
    void Start() override;

private:
    void Refresh();

    eng::rx::Subscription _level;
    eng::rx::Subscription _maxLevel;
    eng::rx::Subscription _marks;
    std::shared_ptr<IAvailableFeature> _features;
    bool _marksShown = false;
};

} // namespace game
