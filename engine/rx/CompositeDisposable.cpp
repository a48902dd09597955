/*
 * Funnels destruction, Dispose and Clear through one path that empties the child list before
 * disposing it, so that calls coming back into the group meet a settled state.
 */
#include "engine/rx/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace eng::rx {

CompositeDisposable::~CompositeDisposable() { Dispose(); }

std::shared_ptr<IDisposable> CompositeDisposable::Add(Subscription subscription) {
    auto disposable = subscription.Release();
    if (!disposable) return nullptr;
    Add(disposable);
    return disposable;
}

void CompositeDisposable::Add(std::shared_ptr<IDisposable> disposable) {
    if (!disposable) return;
    if (_disposed) {
        disposable->Dispose();
        return;
    }
    _children.push_back(std::move(disposable));
}

bool CompositeDisposable::Remove(const std::shared_ptr<IDisposable>& disposable) {
    const auto it = std::find(_children.begin(), _children.end(), disposable);
    if (it == _children.end()) return false;
    // Held past the erase, which comes before Dispose because that call may change _children and
    // invalidate the iterator.
    auto removed = std::move(*it);
    _children.erase(it);
    removed->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    // Taken out first: a child's Dispose may add to or remove from this group.
    auto children = std::exchange(_children, {});
    for (const auto& child : children)
        child->Dispose();
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    // Set before Clear, so that a child added from another child's Dispose is disposed at once.
    _disposed = true;
    Clear();
}

} // namespace eng::rx
