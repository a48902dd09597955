#pragma once
// The shared-component interfaces: one per component class that lives in several contexts, giving
// that component's accessors to every entity class that has it, so that code can treat entities of
// different contexts alike (the destroy system, the id assignment, the visibility of a building's
// items). The members map one for one to the typed accessors of the entity classes:
//   data N:  GetN() -> Get<N>(), HasN() -> Has<N>(), AddN(...) -> Add<N>(...),
//            ReplaceN(...) -> Replace<N>(...), RemoveN() -> Remove<N>()
//   flag N:  IsN() -> Is<N>(), SetN(bool) -> Set<N>(bool)
// and act at the index of the component in the entity's own context. Entity classes implement
// them through SharedEntityAccessors.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ecs/Entity.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/SharedComponents.h"

namespace game {

class AgentEntity;

// ActualBurnModeComponent on every entity class whose context holds it.
class IActualBurnModeEntity {
public:
    virtual ~IActualBurnModeEntity() = default;
    [[nodiscard]] virtual ActualBurnModeComponent& GetActualBurnMode() = 0;
    [[nodiscard]] virtual const ActualBurnModeComponent& GetActualBurnMode() const = 0;
    [[nodiscard]] virtual bool HasActualBurnMode() const = 0;
    virtual void AddActualBurnMode(FurnaceMode newValue) = 0;
    virtual void ReplaceActualBurnMode(FurnaceMode newValue) = 0;
    virtual void RemoveActualBurnMode() = 0;
};

// AiContextComponent on every entity class whose context holds it.
class IAiContextEntity {
public:
    virtual ~IAiContextEntity() = default;
    [[nodiscard]] virtual AiContextComponent& GetAiContext() = 0;
    [[nodiscard]] virtual const AiContextComponent& GetAiContext() const = 0;
    [[nodiscard]] virtual bool HasAiContext() const = 0;
    virtual void AddAiContext(std::shared_ptr<IBehaviourContext> newValue) = 0;
    virtual void ReplaceAiContext(std::shared_ptr<IBehaviourContext> newValue) = 0;
    virtual void RemoveAiContext() = 0;
};

// AiControllerComponent on every entity class whose context holds it.
class IAiControllerEntity {
public:
    virtual ~IAiControllerEntity() = default;
    [[nodiscard]] virtual AiControllerComponent& GetAiController() = 0;
    [[nodiscard]] virtual const AiControllerComponent& GetAiController() const = 0;
    [[nodiscard]] virtual bool HasAiController() const = 0;
    virtual void AddAiController(std::shared_ptr<IAIController> newValue) = 0;
    virtual void ReplaceAiController(std::shared_ptr<IAIController> newValue) = 0;
    virtual void RemoveAiController() = 0;
};

// BuildReferenceComponent on every entity class whose context holds it.
class IBuildReferenceEntity {
public:
    virtual ~IBuildReferenceEntity() = default;
    [[nodiscard]] virtual BuildReferenceComponent& GetBuildReference() = 0;
    [[nodiscard]] virtual const BuildReferenceComponent& GetBuildReference() const = 0;
    [[nodiscard]] virtual bool HasBuildReference() const = 0;
    virtual void AddBuildReference(std::string newKey) = 0;
    virtual void ReplaceBuildReference(std::string newKey) = 0;
    virtual void RemoveBuildReference() = 0;
};

// The Destroy flag on every entity class whose context holds DestroyComponent.
class IDestroyEntity {
public:
    virtual ~IDestroyEntity() = default;
    [[nodiscard]] virtual bool IsDestroy() const = 0;
    virtual void SetDestroy(bool value) = 0;
};

// DisposeHandlersComponent on every entity class whose context holds it.
class IDisposeHandlersEntity {
public:
    virtual ~IDisposeHandlersEntity() = default;
    [[nodiscard]] virtual DisposeHandlersComponent& GetDisposeHandlers() = 0;
    [[nodiscard]] virtual const DisposeHandlersComponent& GetDisposeHandlers() const = 0;
    [[nodiscard]] virtual bool HasDisposeHandlers() const = 0;
    virtual void AddDisposeHandlers(std::vector<std::shared_ptr<eng::rx::IDisposable>> newDisposables) = 0;
    virtual void
    ReplaceDisposeHandlers(std::vector<std::shared_ptr<eng::rx::IDisposable>> newDisposables) = 0;
    virtual void RemoveDisposeHandlers() = 0;
};

// The Finished flag on every entity class whose context holds FinishedComponent.
class IFinishedEntity {
public:
    virtual ~IFinishedEntity() = default;
    [[nodiscard]] virtual bool IsFinished() const = 0;
    virtual void SetFinished(bool value) = 0;
};

// IdComponent on every entity class whose context holds it.
class IIdEntity {
public:
    virtual ~IIdEntity() = default;
    [[nodiscard]] virtual IdComponent& GetId() = 0;
    [[nodiscard]] virtual const IdComponent& GetId() const = 0;
    [[nodiscard]] virtual bool HasId() const = 0;
    virtual void AddId(int64_t newValue) = 0;
    virtual void ReplaceId(int64_t newValue) = 0;
    virtual void RemoveId() = 0;
};

// KeyComponent on every entity class whose context holds it.
class IKeyEntity {
public:
    virtual ~IKeyEntity() = default;
    [[nodiscard]] virtual KeyComponent& GetKey() = 0;
    [[nodiscard]] virtual const KeyComponent& GetKey() const = 0;
    [[nodiscard]] virtual bool HasKey() const = 0;
    virtual void AddKey(std::string newValue) = 0;
    virtual void ReplaceKey(std::string newValue) = 0;
    virtual void RemoveKey() = 0;
};

// LinkedAgent on every entity class whose context holds it.
class ILinkedAgentEntity {
public:
    virtual ~ILinkedAgentEntity() = default;
    [[nodiscard]] virtual LinkedAgent& GetLinkedAgent() = 0;
    [[nodiscard]] virtual const LinkedAgent& GetLinkedAgent() const = 0;
    [[nodiscard]] virtual bool HasLinkedAgent() const = 0;
    virtual void AddLinkedAgent(AgentEntity* newValue) = 0;
    virtual void ReplaceLinkedAgent(AgentEntity* newValue) = 0;
    virtual void RemoveLinkedAgent() = 0;
};

// LinkedColonistIdComponent on every entity class whose context holds it.
class ILinkedColonistIdEntity {
public:
    virtual ~ILinkedColonistIdEntity() = default;
    [[nodiscard]] virtual LinkedColonistIdComponent& GetLinkedColonistId() = 0;
    [[nodiscard]] virtual const LinkedColonistIdComponent& GetLinkedColonistId() const = 0;
    [[nodiscard]] virtual bool HasLinkedColonistId() const = 0;
    virtual void AddLinkedColonistId(int64_t newValue) = 0;
    virtual void ReplaceLinkedColonistId(int64_t newValue) = 0;
    virtual void RemoveLinkedColonistId() = 0;
};

// ManufactureScheduleHandlerComponent on every entity class whose context holds it.
class IManufactureScheduleHandlerEntity {
public:
    virtual ~IManufactureScheduleHandlerEntity() = default;
    [[nodiscard]] virtual ManufactureScheduleHandlerComponent& GetManufactureScheduleHandler() = 0;
    [[nodiscard]] virtual const ManufactureScheduleHandlerComponent&
    GetManufactureScheduleHandler() const = 0;
    [[nodiscard]] virtual bool HasManufactureScheduleHandler() const = 0;
    virtual void
    AddManufactureScheduleHandler(std::shared_ptr<ILocationManufactureScheduleHandler> newValue) = 0;
    virtual void
    ReplaceManufactureScheduleHandler(std::shared_ptr<ILocationManufactureScheduleHandler> newValue) = 0;
    virtual void RemoveManufactureScheduleHandler() = 0;
};

// PositionComponent on every entity class whose context holds it.
class IPositionEntity {
public:
    virtual ~IPositionEntity() = default;
    [[nodiscard]] virtual PositionComponent& GetPosition() = 0;
    [[nodiscard]] virtual const PositionComponent& GetPosition() const = 0;
    [[nodiscard]] virtual bool HasPosition() const = 0;
    virtual void AddPosition(eng::Vector3 newValue) = 0;
    virtual void ReplacePosition(eng::Vector3 newValue) = 0;
    virtual void RemovePosition() = 0;
};

// RotationComponent on every entity class whose context holds it.
class IRotationEntity {
public:
    virtual ~IRotationEntity() = default;
    [[nodiscard]] virtual RotationComponent& GetRotation() = 0;
    [[nodiscard]] virtual const RotationComponent& GetRotation() const = 0;
    [[nodiscard]] virtual bool HasRotation() const = 0;
    virtual void AddRotation(eng::Quaternion newValue) = 0;
    virtual void ReplaceRotation(eng::Quaternion newValue) = 0;
    virtual void RemoveRotation() = 0;
};

// TransformProviderComponent on every entity class whose context holds it.
class ITransformProviderEntity {
public:
    virtual ~ITransformProviderEntity() = default;
    [[nodiscard]] virtual TransformProviderComponent& GetTransformProvider() = 0;
    [[nodiscard]] virtual const TransformProviderComponent& GetTransformProvider() const = 0;
    [[nodiscard]] virtual bool HasTransformProvider() const = 0;
    virtual void AddTransformProvider(std::shared_ptr<ITransformProviderWritable> newValue) = 0;
    virtual void ReplaceTransformProvider(std::shared_ptr<ITransformProviderWritable> newValue) = 0;
    virtual void RemoveTransformProvider() = 0;
};

// ViewIdComponent on every entity class whose context holds it.
class IViewIdEntity {
public:
    virtual ~IViewIdEntity() = default;
    [[nodiscard]] virtual ViewIdComponent& GetViewId() = 0;
    [[nodiscard]] virtual const ViewIdComponent& GetViewId() const = 0;
    [[nodiscard]] virtual bool HasViewId() const = 0;
    virtual void AddViewId(std::string newValue) = 0;
    virtual void ReplaceViewId(std::string newValue) = 0;
    virtual void RemoveViewId() = 0;
};

// The Visible flag on every entity class whose context holds Visible.
class IVisibleEntity {
public:
    virtual ~IVisibleEntity() = default;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    virtual void SetVisible(bool value) = 0;
};

// The WaitStart flag on every entity class whose context holds WaitStartComponent.
class IWaitStartEntity {
public:
    virtual ~IWaitStartEntity() = default;
    [[nodiscard]] virtual bool IsWaitStart() const = 0;
    virtual void SetWaitStart(bool value) = 0;
};

// The Work flag on every entity class whose context holds WorkComponent.
class IWorkEntity {
public:
    virtual ~IWorkEntity() = default;
    [[nodiscard]] virtual bool IsWork() const = 0;
    virtual void SetWork(bool value) = 0;
};

// An entity kind whose context has the Destroy flag, so that the destroy system can collect and
// destroy it: the flag's accessors and the entity itself.
class IDestroyableEntityIdentifier : public IDestroyEntity {
public:
    [[nodiscard]] virtual eng::ecs::Entity& AsEntity() = 0;
    [[nodiscard]] virtual const eng::ecs::Entity& AsEntity() const = 0;
};

} // namespace game
