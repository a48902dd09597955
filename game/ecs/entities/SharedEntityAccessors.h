/*
 * Connects the virtual shared-component interfaces to the typed accessors of a concrete entity
 * class. A caller that holds only an interface reference makes a virtual call; the mixin casts
 * itself to the entity class it was given as Self and calls Get, Has, Add, Replace, Remove, Is or
 * Set with the component class as template argument. The entity's own component list then decides
 * the index, so one mixin serves contexts that number the component differently. The mixins have
 * no data members: all state stays in the entity, and several mixins on one entity work on the
 * same object.
 */
#pragma once
// The implementations of the shared-component interfaces, one mixin per interface: an entity class
// derives from the mixins of the components its context shares with others, naming itself, e.g.
//     class ThingEntity final : public eng::ecs::TypedEntity<ThingEntity, ThingComponentsLookup::Components>,
//                               public DestroyableEntityAccessors<ThingEntity>,
//                               public IdEntityAccessors<ThingEntity>, ... {};
// Each member forwards to the entity's typed accessor, so it acts at the component's index in that
// entity's context. DestroyableEntityAccessors implements IDestroyableEntityIdentifier together
// with IDestroyEntity.
#include <utility>

#include "game/ecs/entities/SharedEntityInterfaces.h"

namespace game {

// The pattern for the data mixins below. Self is still an incomplete type when this base is
// instantiated, so the declarations may only name it; the bodies can use its members because they
// are instantiated later.
template <class Self> class ActualBurnModeEntityAccessors : public IActualBurnModeEntity {
public:
    // Returns a mutable reference, so a write through it changes the component without passing
    // through Replace. A reference cannot express "absent" either, so ask the Has method first
    // when the component may be missing.
    [[nodiscard]] ActualBurnModeComponent& GetActualBurnMode() override {
        // The word template is required: the type of Me() depends on Self, and without it the
        // compiler would read the < after Get as a less-than sign.
        return Me().template Get<ActualBurnModeComponent>();
    }
    // On a const entity this overload is chosen; it picks the const Me() and so gives read-only
    // access.
    [[nodiscard]] const ActualBurnModeComponent& GetActualBurnMode() const override {
        return Me().template Get<ActualBurnModeComponent>();
    }
    [[nodiscard]] bool HasActualBurnMode() const override {
        return Me().template Has<ActualBurnModeComponent>();
    }
    // Takes the component's value rather than a finished component, so callers need not build one.
    // Add is for an entity without the component, Replace for setting a new value; the choice is
    // passed on unchanged, with no presence check at this level.
    void AddActualBurnMode(FurnaceMode newValue) override {
        Me().template Add<ActualBurnModeComponent>(newValue);
    }
    void ReplaceActualBurnMode(FurnaceMode newValue) override {
        Me().template Replace<ActualBurnModeComponent>(newValue);
    }
    void RemoveActualBurnMode() override { Me().template Remove<ActualBurnModeComponent>(); }

private:
    // The downcast is valid only if the object really is a Self, which holds when an entity class
    // names itself as the argument; naming another class would be undefined behaviour. It must be
    // a static_cast, because with several bases this mixin may not sit at the start of the entity
    // and the cast adjusts the address. Me() is private in each mixin, and each body finds the one
    // of its own class, so the many copies in one entity do not clash.
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// The context is held through a shared_ptr to an interface, so the entity shares ownership with
// whoever else keeps a copy of the pointer.
template <class Self> class AiContextEntityAccessors : public IAiContextEntity {
public:
    [[nodiscard]] AiContextComponent& GetAiContext() override {
        return Me().template Get<AiContextComponent>();
    }
    [[nodiscard]] const AiContextComponent& GetAiContext() const override {
        return Me().template Get<AiContextComponent>();
    }
    [[nodiscard]] bool HasAiContext() const override { return Me().template Has<AiContextComponent>(); }
    // The pointer arrives by value and is moved on, which avoids one extra change of the reference
    // count. A caller that passes its own variable keeps its pointer; one that passes std::move
    // gives it up.
    void AddAiContext(std::shared_ptr<IBehaviourContext> newValue) override {
        Me().template Add<AiContextComponent>(std::move(newValue));
    }
    void ReplaceAiContext(std::shared_ptr<IBehaviourContext> newValue) override {
        Me().template Replace<AiContextComponent>(std::move(newValue));
    }
    void RemoveAiContext() override { Me().template Remove<AiContextComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Works like the AI context mixin but is separate from it: adding or removing the controller
// leaves the context component alone, so code that needs both has to handle both.
template <class Self> class AiControllerEntityAccessors : public IAiControllerEntity {
public:
    [[nodiscard]] AiControllerComponent& GetAiController() override {
        return Me().template Get<AiControllerComponent>();
    }
    [[nodiscard]] const AiControllerComponent& GetAiController() const override {
        return Me().template Get<AiControllerComponent>();
    }
    [[nodiscard]] bool HasAiController() const override { return Me().template Has<AiControllerComponent>(); }
    void AddAiController(std::shared_ptr<IAIController> newValue) override {
        Me().template Add<AiControllerComponent>(std::move(newValue));
    }
    // No null check is made here; an empty pointer is forwarded like any other value.
    void ReplaceAiController(std::shared_ptr<IAIController> newValue) override {
        Me().template Replace<AiControllerComponent>(std::move(newValue));
    }
    void RemoveAiController() override { Me().template Remove<AiControllerComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// The building is referred to by a string key, not by a pointer, so this reference alone keeps
// nothing alive, and using it takes a lookup by that key.
template <class Self> class BuildReferenceEntityAccessors : public IBuildReferenceEntity {
public:
    [[nodiscard]] BuildReferenceComponent& GetBuildReference() override {
        return Me().template Get<BuildReferenceComponent>();
    }
    [[nodiscard]] const BuildReferenceComponent& GetBuildReference() const override {
        return Me().template Get<BuildReferenceComponent>();
    }
    [[nodiscard]] bool HasBuildReference() const override {
        return Me().template Has<BuildReferenceComponent>();
    }
    // The string is taken by value and moved on: a temporary is not copied at all on its way
    // through this method, and a named string is copied once, at the call.
    void AddBuildReference(std::string newKey) override {
        Me().template Add<BuildReferenceComponent>(std::move(newKey));
    }
    void ReplaceBuildReference(std::string newKey) override {
        Me().template Replace<BuildReferenceComponent>(std::move(newKey));
    }
    void RemoveBuildReference() override { Me().template Remove<BuildReferenceComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Implements two levels of interface at once: the flag methods come from IDestroyEntity, AsEntity
// from the interface derived from it. An entity with this mixin can therefore be passed to code
// that asks for either one.
template <class Self> class DestroyableEntityAccessors : public IDestroyableEntityIdentifier {
public:
    [[nodiscard]] bool IsDestroy() const override { return Me().template Is<DestroyComponent>(); }
    // Only changes the flag; nothing is destroyed in this call. Passing false takes the mark back.
    void SetDestroy(bool value) override { Me().template Set<DestroyComponent>(value); }
    // The interface does not derive from eng::ecs::Entity, so a caller holding only the interface
    // has no implicit way to the entity. Here Self is known, and returning it converts to its
    // Entity base. The result refers to the same object, not to a copy, and is valid only as long
    // as that object lives.
    [[nodiscard]] eng::ecs::Entity& AsEntity() override { return Me(); }
    [[nodiscard]] const eng::ecs::Entity& AsEntity() const override { return Me(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Holds a list of disposables with shared ownership, so that subscriptions and similar handles can
// be kept with the entity they belong to.
template <class Self> class DisposeHandlersEntityAccessors : public IDisposeHandlersEntity {
public:
    [[nodiscard]] DisposeHandlersComponent& GetDisposeHandlers() override {
        return Me().template Get<DisposeHandlersComponent>();
    }
    [[nodiscard]] const DisposeHandlersComponent& GetDisposeHandlers() const override {
        return Me().template Get<DisposeHandlersComponent>();
    }
    [[nodiscard]] bool HasDisposeHandlers() const override {
        return Me().template Has<DisposeHandlersComponent>();
    }
    // Moves the whole vector on, so the individual pointers are not copied again and their
    // reference counts stay as they were.
    void AddDisposeHandlers(std::vector<std::shared_ptr<eng::rx::IDisposable>> newDisposables) override {
        Me().template Add<DisposeHandlersComponent>(std::move(newDisposables));
    }
    // Passes a complete new list and does not append to the current one. To extend the list,
    // include the existing entries in the argument. Dispose is not called at this level, neither
    // here nor in the Remove method.
    void ReplaceDisposeHandlers(std::vector<std::shared_ptr<eng::rx::IDisposable>> newDisposables) override {
        Me().template Replace<DisposeHandlersComponent>(std::move(newDisposables));
    }
    void RemoveDisposeHandlers() override { Me().template Remove<DisposeHandlersComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// The pattern for the flag mixins: the component carries no value, so there is no Get or Replace,
// and its presence is the whole information.
template <class Self> class FinishedEntityAccessors : public IFinishedEntity {
public:
    [[nodiscard]] bool IsFinished() const override { return Me().template Is<FinishedComponent>(); }
    // One setter covers both directions, true for present and false for absent, where a data
    // component has separate Add and Remove methods.
    void SetFinished(bool value) override { Me().template Set<FinishedComponent>(value); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Gives access to a numeric 64-bit id, separate from the string key of KeyEntityAccessors. An
// entity class can have both, as the manufacturer and the processor do.
template <class Self> class IdEntityAccessors : public IIdEntity {
public:
    [[nodiscard]] IdComponent& GetId() override { return Me().template Get<IdComponent>(); }
    [[nodiscard]] const IdComponent& GetId() const override { return Me().template Get<IdComponent>(); }
    [[nodiscard]] bool HasId() const override { return Me().template Has<IdComponent>(); }
    // The number is forwarded as given: it is neither generated here nor compared with the ids of
    // other entities.
    void AddId(int64_t newValue) override { Me().template Add<IdComponent>(newValue); }
    void ReplaceId(int64_t newValue) override { Me().template Replace<IdComponent>(newValue); }
    void RemoveId() override { Me().template Remove<IdComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Get returns the component, not the bare string, so readers go through the component object,
// while Add and Replace take the string itself.
template <class Self> class KeyEntityAccessors : public IKeyEntity {
public:
    [[nodiscard]] KeyComponent& GetKey() override { return Me().template Get<KeyComponent>(); }
    [[nodiscard]] const KeyComponent& GetKey() const override { return Me().template Get<KeyComponent>(); }
    [[nodiscard]] bool HasKey() const override { return Me().template Has<KeyComponent>(); }
    void AddKey(std::string newValue) override { Me().template Add<KeyComponent>(std::move(newValue)); }
    void ReplaceKey(std::string newValue) override {
        Me().template Replace<KeyComponent>(std::move(newValue));
    }
    void RemoveKey() override { Me().template Remove<KeyComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// The component class is called LinkedAgent, without the usual Component suffix, so the template
// argument and the method names look alike here.
template <class Self> class LinkedAgentEntityAccessors : public ILinkedAgentEntity {
public:
    [[nodiscard]] LinkedAgent& GetLinkedAgent() override { return Me().template Get<LinkedAgent>(); }
    [[nodiscard]] const LinkedAgent& GetLinkedAgent() const override {
        return Me().template Get<LinkedAgent>();
    }
    [[nodiscard]] bool HasLinkedAgent() const override { return Me().template Has<LinkedAgent>(); }
    // The link is a raw pointer: passing it transfers no ownership and does not keep the agent
    // alive, so the link must be removed or replaced before the agent goes away. AgentEntity is
    // only forward-declared by the interfaces header, which is enough because the pointer is
    // passed on and never dereferenced here.
    void AddLinkedAgent(AgentEntity* newValue) override { Me().template Add<LinkedAgent>(newValue); }
    void ReplaceLinkedAgent(AgentEntity* newValue) override { Me().template Replace<LinkedAgent>(newValue); }
    void RemoveLinkedAgent() override { Me().template Remove<LinkedAgent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Links by number, where LinkedAgentEntityAccessors links by pointer. A stored id cannot dangle,
// but it may name a colonist that no longer exists, so look it up at the time of use.
template <class Self> class LinkedColonistIdEntityAccessors : public ILinkedColonistIdEntity {
public:
    [[nodiscard]] LinkedColonistIdComponent& GetLinkedColonistId() override {
        return Me().template Get<LinkedColonistIdComponent>();
    }
    [[nodiscard]] const LinkedColonistIdComponent& GetLinkedColonistId() const override {
        return Me().template Get<LinkedColonistIdComponent>();
    }
    [[nodiscard]] bool HasLinkedColonistId() const override {
        return Me().template Has<LinkedColonistIdComponent>();
    }
    void AddLinkedColonistId(int64_t newValue) override {
        Me().template Add<LinkedColonistIdComponent>(newValue);
    }
    void ReplaceLinkedColonistId(int64_t newValue) override {
        Me().template Replace<LinkedColonistIdComponent>(newValue);
    }
    void RemoveLinkedColonistId() override { Me().template Remove<LinkedColonistIdComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Shares ownership of a schedule handler. ResourceManufacturerEntity uses this mixin; its
// processors do not, so from a processor the handler is not available through this interface.
template <class Self>
class ManufactureScheduleHandlerEntityAccessors : public IManufactureScheduleHandlerEntity {
public:
    [[nodiscard]] ManufactureScheduleHandlerComponent& GetManufactureScheduleHandler() override {
        return Me().template Get<ManufactureScheduleHandlerComponent>();
    }
    [[nodiscard]] const ManufactureScheduleHandlerComponent& GetManufactureScheduleHandler() const override {
        return Me().template Get<ManufactureScheduleHandlerComponent>();
    }
    [[nodiscard]] bool HasManufactureScheduleHandler() const override {
        return Me().template Has<ManufactureScheduleHandlerComponent>();
    }
    // As with the other shared pointers, the entity's share begins with this call and other
    // holders keep theirs. Removing the component therefore does not necessarily end the handler's
    // life.
    void
    AddManufactureScheduleHandler(std::shared_ptr<ILocationManufactureScheduleHandler> newValue) override {
        Me().template Add<ManufactureScheduleHandlerComponent>(std::move(newValue));
    }
    void ReplaceManufactureScheduleHandler(
        std::shared_ptr<ILocationManufactureScheduleHandler> newValue) override {
        Me().template Replace<ManufactureScheduleHandlerComponent>(std::move(newValue));
    }
    void RemoveManufactureScheduleHandler() override {
        Me().template Remove<ManufactureScheduleHandlerComponent>();
    }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Position and rotation are separate components with separate mixins, so an entity may have one
// without the other; test each with its own Has method.
template <class Self> class PositionEntityAccessors : public IPositionEntity {
public:
    [[nodiscard]] PositionComponent& GetPosition() override { return Me().template Get<PositionComponent>(); }
    [[nodiscard]] const PositionComponent& GetPosition() const override {
        return Me().template Get<PositionComponent>();
    }
    [[nodiscard]] bool HasPosition() const override { return Me().template Has<PositionComponent>(); }
    // The vector is passed by value, so later changes to the caller's variable do not reach the
    // entity.
    void AddPosition(eng::Vector3 newValue) override { Me().template Add<PositionComponent>(newValue); }
    void ReplacePosition(eng::Vector3 newValue) override {
        Me().template Replace<PositionComponent>(newValue);
    }
    void RemovePosition() override { Me().template Remove<PositionComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// The orientation is passed as a quaternion; it is forwarded as given, without being normalised at
// this level.
template <class Self> class RotationEntityAccessors : public IRotationEntity {
public:
    [[nodiscard]] RotationComponent& GetRotation() override { return Me().template Get<RotationComponent>(); }
    [[nodiscard]] const RotationComponent& GetRotation() const override {
        return Me().template Get<RotationComponent>();
    }
    [[nodiscard]] bool HasRotation() const override { return Me().template Has<RotationComponent>(); }
    void AddRotation(eng::Quaternion newValue) override { Me().template Add<RotationComponent>(newValue); }
    void ReplaceRotation(eng::Quaternion newValue) override {
        Me().template Replace<RotationComponent>(newValue);
    }
    void RemoveRotation() override { Me().template Remove<RotationComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Holds a provider object instead of plain coordinates. It is independent of the position and
// rotation components: no method here updates those two when the provider changes.
template <class Self> class TransformProviderEntityAccessors : public ITransformProviderEntity {
public:
    [[nodiscard]] TransformProviderComponent& GetTransformProvider() override {
        return Me().template Get<TransformProviderComponent>();
    }
    [[nodiscard]] const TransformProviderComponent& GetTransformProvider() const override {
        return Me().template Get<TransformProviderComponent>();
    }
    [[nodiscard]] bool HasTransformProvider() const override {
        return Me().template Has<TransformProviderComponent>();
    }
    // The parameter type is the writable provider interface, so a provider that can only be read
    // does not fit.
    void AddTransformProvider(std::shared_ptr<ITransformProviderWritable> newValue) override {
        Me().template Add<TransformProviderComponent>(std::move(newValue));
    }
    void ReplaceTransformProvider(std::shared_ptr<ITransformProviderWritable> newValue) override {
        Me().template Replace<TransformProviderComponent>(std::move(newValue));
    }
    void RemoveTransformProvider() override { Me().template Remove<TransformProviderComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Stores a string id for the view, not the view object, and is separate from the entity's own
// numeric id and its key.
template <class Self> class ViewIdEntityAccessors : public IViewIdEntity {
public:
    [[nodiscard]] ViewIdComponent& GetViewId() override { return Me().template Get<ViewIdComponent>(); }
    [[nodiscard]] const ViewIdComponent& GetViewId() const override {
        return Me().template Get<ViewIdComponent>();
    }
    [[nodiscard]] bool HasViewId() const override { return Me().template Has<ViewIdComponent>(); }
    void AddViewId(std::string newValue) override { Me().template Add<ViewIdComponent>(std::move(newValue)); }
    void ReplaceViewId(std::string newValue) override {
        Me().template Replace<ViewIdComponent>(std::move(newValue));
    }
    void RemoveViewId() override { Me().template Remove<ViewIdComponent>(); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Visible here is the component class in namespace game. The lookup structs may have an int
// constant of the same name, but that one lives in their scope and does not hide the class here.
template <class Self> class VisibleEntityAccessors : public IVisibleEntity {
public:
    [[nodiscard]] bool IsVisible() const override { return Me().template Is<Visible>(); }
    // Changes the flag on this entity only; to hide a group, the caller has to go through its
    // members one by one.
    void SetVisible(bool value) override { Me().template Set<Visible>(value); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// WaitStart, Work and Finished are three independent flags at this level: setting one does not
// clear another, so a change of state has to set each flag it affects.
template <class Self> class WaitStartEntityAccessors : public IWaitStartEntity {
public:
    [[nodiscard]] bool IsWaitStart() const override { return Me().template Is<WaitStartComponent>(); }
    void SetWaitStart(bool value) override { Me().template Set<WaitStartComponent>(value); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Shows why the mixin goes through the component class: the same call acts at index 15 on a
// ResourceManufacturerEntity and at index 12 on a ResourceProcessorEntity.
template <class Self> class WorkEntityAccessors : public IWorkEntity {
public:
    [[nodiscard]] bool IsWork() const override { return Me().template Is<WorkComponent>(); }
    void SetWork(bool value) override { Me().template Set<WorkComponent>(value); }

private:
    [[nodiscard]] Self& Me() { return static_cast<Self&>(*this); }
    [[nodiscard]] const Self& Me() const { return static_cast<const Self&>(*this); }
};

} // namespace game
