#pragma once
// A disposable holder of one scene object (or component). Disposing runs once.
#include "engine/rx/Disposable.h"
#include "engine/scene/ObjectRef.h"

namespace game {

template <typename T> class ObjectWrapper : public eng::rx::IDisposable {
public:
    ObjectWrapper() = default;
    ObjectWrapper(const ObjectWrapper&) = delete;
    ObjectWrapper& operator=(const ObjectWrapper&) = delete;

    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }
    // The object held, null when none (or once it was destroyed).
    [[nodiscard]] T* InternalGameObject() const { return _internal.Get(); }

    void Dispose() override {
        if (_isDisposed) return;
        _isDisposed = true;
        ProcessDispose();
    }

protected:
    virtual void ProcessDispose() {}
    void SetInternalGameObject(T* object) { _internal = object; }

private:
    bool _isDisposed = false;
    eng::ObjectRef<T> _internal;
};

} // namespace game
