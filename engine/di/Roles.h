#pragma once
// Lifecycle roles a container drives. A binding takes a role when the role interface is one of its
// contracts: list it in As<...>() (the "all interfaces" of a service include its roles).
//
//   IInitializable   Initialize() once, when its context has run its installers, created its eager
//                    services and injected its scene (binding order)
//   ITickable        Tick() every frame in the App's UpdateTickables stage (binding order)
//   ILateTickable    LateTick() every frame in LateUpdateTickables (binding order)
//   rx::IDisposable  Dispose() when the container is disposed (reverse creation order)
//
// Services bound with a role are created when their context runs, like eager ones.
#include "engine/rx/Disposable.h"

namespace eng::di {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

using IDisposable = rx::IDisposable;

} // namespace eng::di
