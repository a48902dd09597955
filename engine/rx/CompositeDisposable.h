#pragma once
// A group of disposables owned by one subscriber and disposed with it.
//
// Dispose() and Clear() dispose the children in the order they were added; Clear() leaves the
// group usable, Dispose() ends it: anything added to a disposed group is disposed at once.
// Destroying the group disposes it.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace eng::rx {

class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() override;

    // Returns the shared disposable now held by the group (the key for Remove), null for an empty one.
    std::shared_ptr<IDisposable> Add(Subscription subscription);
    void Add(std::shared_ptr<IDisposable> disposable);
    // Disposes the child and drops it; false when it is not in the group.
    bool Remove(const std::shared_ptr<IDisposable>& disposable);
    void Clear();
    void Dispose() override;

    [[nodiscard]] bool IsDisposed() const { return _disposed; }
    [[nodiscard]] size_t Count() const { return _children.size(); }

private:
    std::vector<std::shared_ptr<IDisposable>> _children;
    bool _disposed = false;
};

} // namespace eng::rx
