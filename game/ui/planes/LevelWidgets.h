#pragma once
// Where a panel's building stands on its upgrade path, followed live while the panel is shown.
//
//   BuildingLevelUIWidget           "Lv.{0}" with the level index; "Lv.MAX" at the highest level
//                                   with the full-upgrade flag; empty without a level
//   VisibilityByLevelUIWidget       one group of objects at the highest level (or without levels),
//                                   the other below it
//   UpgradeProcessByPowerUIWidget   two sliders filled with the share of the power collected for
//                                   the next upgrade (1 at the highest level): prefSlider follows
//                                   at once with a 0.2 s rise, progressSlider 0.3 s after the last
//                                   change with a 0.1 s rise; falls are instant. Without the needed
//                                   power (zero) or the collected power (none) the share is 0.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/Slider.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ui/planes/PanelBases.h"

namespace eng {
class Text;
}

namespace game {

class BuildingEntity;

// The building entity of a panel model; null without a building key or entity.
[[nodiscard]] BuildingEntity* PanelBuilding(IEcsContext* ecs, const IPanelModel* config);

// A widget that redraws on every change of its building's level, highest level or full-upgrade
// flag (the current values first).
class LevelFollowingWidget : public UIWidget {
public:
    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext) { _ecsContext = std::move(ecsContext); }
    void Initialize(const IPanelModel* config) override;
    void Dispose() override { _disposable.Clear(); }

protected:
    void OnDestroy() override { _disposable.Dispose(); }
    virtual void Refresh(const BuildingEntity& building) = 0;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    BuildingEntity* _buildingEntity = nullptr;
    eng::rx::CompositeDisposable _disposable;
};

class BuildingLevelUIWidget final : public LevelFollowingWidget {
public:
    static constexpr const char* LevelPattern = "Lv.{0}";
    static constexpr const char* MaxLevelText = "Lv.MAX";

    // The text for a building's level components.
    [[nodiscard]] static std::string LevelText(const BuildingEntity& building);

    eng::ObjectRef<eng::Text> label; // template data

protected:
    void Refresh(const BuildingEntity& building) override;
};

class VisibilityByLevelUIWidget final : public LevelFollowingWidget {
public:
    std::vector<eng::ObjectRef<eng::GameObject>> visibleOnMaxLevel;    // template data
    std::vector<eng::ObjectRef<eng::GameObject>> visibleOnNotMaxLevel; // template data

protected:
    void Refresh(const BuildingEntity& building) override;
};

class UpgradeProcessByPowerUIWidget final : public UIWidget {
public:
    static constexpr double ProgressQuiet = 0.3;
    static constexpr float ProgressTween = 0.1f;
    static constexpr double PrefQuiet = 0;
    static constexpr float PrefTween = 0.2f;

    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext) { _ecsContext = std::move(ecsContext); }
    void Initialize(const IPanelModel* config) override;
    void Dispose() override;

    eng::ObjectRef<eng::Slider> progressSlider; // template data
    eng::ObjectRef<eng::Slider> prefSlider;     // template data

protected:
    void OnDestroy() override { Dispose(); }

private:
    void StartHandle();
    void Drive(eng::Slider* slider, double quiet, float tween);

    std::shared_ptr<IEcsContext> _ecsContext;
    BuildingEntity* _entity = nullptr;
    bool _atMax = false;
    std::optional<eng::rx::Observable<float>> _ratio; // the running display's share of power
    eng::rx::CompositeDisposable _disposable;
    eng::rx::CompositeDisposable _localDisposable;
};

} // namespace game
