#pragma once
// The progress marks over the workplaces of the ready manufacturers: the icon of the resource made
// and a fill that grows with the current cycle, with a second element shown while a cycle runs.
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/ResourcesContainer.h"
#include "game/ui/indicators/world/GroupHandler.h"
#include "game/ui/indicators/world/ResourceProcessorsProvider.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace eng {
class GameObject;
class Image;
class Transform;
} // namespace eng

namespace game {

class ResourceProcessorEntity;

class ProgressManufactureIndicatorUiView final : public eng::Component {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::Image* image = nullptr; // the fill
    eng::GameObject* iconRoot = nullptr;
    eng::GameObject* affectedRoot = nullptr;
    std::shared_ptr<const ResourcesContainer> resourcesContainer;

    [[nodiscard]] float Factor() const;
    // The fill; affectedRoot shows exactly while the factor is not zero.
    void Factor(float value);
    // Shows the resource's icon; a key without display information, or the empty key, keeps the last.
    void Initialize(const std::string& resourceKey);
    [[nodiscard]] const std::string& LastIconKey() const { return _lastIconKey; }
    // Whether the mark carries its resource's icon: a mark without one is not shown.
    [[nodiscard]] bool HasIcon() const { return _icon != nullptr; }

protected:
    void OnDestroy() override { Despawn(); }

private:
    void Despawn();

    std::string _lastIconKey;
    eng::ObjectRef<eng::GameObject> _icon;
};

class ManufactureProgressUIController final : public WorldIndicatorController {
public:
    using InjectMethod = eng::di::DepsWithContainer<IResourceProcessorsProvider, IEcsContext>;
    void Construct(std::shared_ptr<IResourceProcessorsProvider> provider,
                   std::shared_ptr<IEcsContext> ecsContext, eng::di::Container& container);

    void CustomLateUpdate() override;
    [[nodiscard]] ProgressManufactureIndicatorUiView* MarkOf(ResourceProcessorEntity* processor) const;
    [[nodiscard]] size_t MarksCount() const { return _elements ? _elements->Count() : 0; }

protected:
    void OnDestroy() override;

private:
    void Fill(const IResourceProcessorsProvider& provider);
    ProgressManufactureIndicatorUiView* CreateView(ResourceProcessorEntity* processor);
    static void DestroyView(ProgressManufactureIndicatorUiView* view);
    eng::Transform* GetRootView(ResourceProcessorEntity* processor) const;

    std::shared_ptr<IEcsContext> _ecsContext;
    std::unique_ptr<GroupHandler<ResourceProcessorEntity*, ProgressManufactureIndicatorUiView*>> _elements;
    std::unique_ptr<GroupHandler<ResourceProcessorEntity*, eng::Transform*>> _elementsWorld;
    std::unordered_set<ResourceProcessorEntity*> _entities;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
