#pragma once
// The level marks over the opened buildings: the building's icon, "Lv. N" or "Lv. MAX", and a
// level-up sign while the building has gathered the power for its next upgrade. Switched by the
// feature BuildingLevel_MainScreen; every mark is refreshed in every pass.
#include <memory>
#include <string>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/ui/indicators/world/GroupHandler.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace eng {
class GameObject;
class Text;
class Transform;
namespace ecs {
template <class E> class TypedGroup;
}
} // namespace eng

namespace game {

class BuildingEntity;

class BuildingLevelIndicatorUiView final : public eng::Component {
public:
    static constexpr const char* LevelFormat = "Lv. {0}";
    static constexpr const char* MaxText = "Lv. MAX";

    // ---- scene data ---------------------------------------------------------------------------
    eng::Text* label = nullptr;
    eng::GameObject* iconRoot = nullptr;
    eng::GameObject* levelUpIconRoot = nullptr;

    void Construct(std::shared_ptr<const LocationConfig> locationConfig) {
        _locationConfig = std::move(locationConfig);
    }
    void SetMax();
    void SetLevel(int level);
    void SetReadyForUpgrade(bool isReady);
    // Puts the building's icon (from the location's interface configuration) under iconRoot; a key
    // without an icon leaves the mark without one.
    void Handle(const std::string& buildingKey);

private:
    void SetText(const std::string& text);

    std::shared_ptr<const LocationConfig> _locationConfig;
};

class BuildingInformationUIController final : public WorldIndicatorController {
public:
    using InjectMethod = eng::di::DepsWithContainer<IEcsContext, IAvailableFeature, const LocationConfig>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<IAvailableFeature> features,
                   std::shared_ptr<const LocationConfig> locationConfig, eng::di::Container& container);

    void CustomLateUpdate() override;
    [[nodiscard]] size_t MarksCount() const { return _elements ? _elements->Count() : 0; }

protected:
    void OnDestroy() override;

private:
    BuildingLevelIndicatorUiView* CreateView(BuildingEntity* building);
    static void DestroyView(BuildingLevelIndicatorUiView* view);
    static void Refresh(BuildingLevelIndicatorUiView& view, const BuildingEntity& building);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _locationConfig;
    const eng::ecs::TypedGroup<BuildingEntity>* _group = nullptr;
    std::unique_ptr<GroupHandler<BuildingEntity*, BuildingLevelIndicatorUiView*>> _elements;
    std::unique_ptr<GroupHandler<BuildingEntity*, eng::Transform*>> _elementsWorld;
};

} // namespace game
