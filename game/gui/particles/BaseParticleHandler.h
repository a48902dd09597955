#pragma once
// The interface of the game's effects and its base: a root particle system that the handler plays,
// stops (live particles finish), pauses and clears together with the systems below it. The
// concrete handlers (ParticleHandlers.h) add the sorting of the effect and its self-removal; an
// effect without its own needs uses the base as it is.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class IParticleHandler {
public:
    virtual ~IParticleHandler() = default;
    [[nodiscard]] virtual eng::ParticleSystem* Root() const = 0;
    virtual void SetOrder(int order) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Clear() = 0;
};

class BaseParticleHandler : public eng::Component, public IParticleHandler {
public:
    [[nodiscard]] eng::ParticleSystem* Root() const override { return root.Get(); }
    virtual void SetRoot(eng::ParticleSystem* value) { root = value; }
    // Sorting the effect's renderers is the concrete handlers' (ParticleHandler); here it does nothing.
    void SetOrder(int) override {}
    void Play() override;
    void Stop() override;
    void Pause() override;
    void Clear() override;

    // The system on the same object when empty at creation, else the first one below it.
    eng::ObjectRef<eng::ParticleSystem> root;

protected:
    void Awake() override;
    // The root, looked up again while it is empty (systems may be added after the handler).
    [[nodiscard]] eng::ParticleSystem* FindRoot();
};

} // namespace game
