#pragma once
// The roles of a system. A system class derives from the roles it plays; Systems (a feature) runs
// each role over its systems in the order they were added. ISystem is a virtual base, so one object
// playing several roles is one system.
#include <string>

namespace eng::ecs {

class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

// Executes only when its collector(s) gathered entities since the last run.
class IReactiveSystem : public IExecuteSystem {
public:
    virtual void Activate() = 0;
    // Stops collecting and drops what was collected.
    virtual void Deactivate() = 0;
    // Drops what was collected.
    virtual void Clear() = 0;
    // "ReactiveSystem(<class name>)".
    [[nodiscard]] virtual std::string ToString() const = 0;
    // Lets a feature pass over the system while it has nothing to run: the system's collectors keep
    // *holding at the number of them that hold entities, and a run with none holding does nothing.
    // False when the system cannot promise that; its feature then calls it every time.
    virtual bool CountCollectorsHolding(int* holding) {
        (void)holding;
        return false;
    }
};

} // namespace eng::ecs
