#pragma once
// The keyed view group behind the world indicators: one mark per key, made by a factory the first
// time the key is asked for. A controller opens a pass, asks for the mark of every key it shows this
// frame and closes the pass; closing removes (through the removal action) every mark whose key was
// not asked for.
//
//   GroupHandler<BuildingEntity*, BuildingLevelIndicatorUiView*> marks(CreateView, DestroyView);
//   {
//       auto pass = marks.StartHandle();
//       for (BuildingEntity* building : buildings)
//           if (BuildingLevelIndicatorUiView* mark = nullptr; marks.TryGet(building, mark)) Refresh(*mark);
//   }   // the marks of buildings not asked for are destroyed here
//
// Outside a pass Get and TryGet still make marks, but keys leave the group only at the end of a pass,
// by Remove, Clear or Dispose. TView is a pointer-like type whose "none" is its default value.
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"

namespace game {

template <typename TKey, typename TView> class GroupHandler final : public eng::rx::IDisposable {
public:
    // The handle of an open pass: disposing it ends the pass, once.
    class StopHandleDisposable final : public eng::rx::IDisposable {
    public:
        explicit StopHandleDisposable(std::function<void()> callback) : _callback(std::move(callback)) {}
        void Dispose() override {
            if (!_callback) return;
            auto callback = std::move(_callback);
            _callback = nullptr;
            callback();
        }
        // Drops the callback without running it (the group went away first).
        void Forget() { _callback = nullptr; }

    private:
        std::function<void()> _callback;
    };

    explicit GroupHandler(std::function<TView(const TKey&)> onAddInGroup = {},
                          std::function<void(TView)> onRemoveFromGroup = {})
        : _addAction(std::move(onAddInGroup)), _onRemoveFromGroup(std::move(onRemoveFromGroup)) {}
    ~GroupHandler() override { Dispose(); }
    GroupHandler(const GroupHandler&) = delete;
    GroupHandler& operator=(const GroupHandler&) = delete;

    [[nodiscard]] bool IsInGroup(const TKey& instance) const { return _cache.contains(instance); }

    // False without a factory, for a cached key, or when the factory gives none (nothing is cached
    // then, so it runs again on the next request).
    bool AddIfNotExist(const TKey& instance) {
        if (_disposed || !_addAction || _cache.contains(instance)) return false;
        TView view = _addAction(instance);
        if (view == TView{}) return false;
        _cache.emplace(instance, std::move(view));
        return true;
    }

    TView Get(const TKey& key) {
        if (_disposed) return TView{};
        if (_isHandling) _handled.insert(key);
        // One look-up for a cached key, the common case of every frame.
        if (const auto found = _cache.find(key); found != _cache.end()) return found->second;
        if (!AddIfNotExist(key)) return TView{};
        return _cache.find(key)->second;
    }

    bool TryGet(const TKey& key, TView& value) {
        value = Get(key);
        return value != TView{};
    }

    bool Remove(const TKey& instance) {
        const auto found = _cache.find(instance);
        if (found == _cache.end()) return false;
        TView view = std::move(found->second);
        _cache.erase(found);
        if (_onRemoveFromGroup) _onRemoveFromGroup(std::move(view));
        return true;
    }

    // Opens a pass, or gives the handle of the one that is open.
    std::shared_ptr<eng::rx::IDisposable> StartHandle() {
        if (!_isHandling) {
            _isHandling = true;
            _disposable = std::make_shared<StopHandleDisposable>([this] { EndPass(); });
        }
        return _disposable;
    }

    void StopHandle() {
        if (!_isHandling || !_disposable) return;
        auto handle = std::move(_disposable);
        handle->Dispose();
    }

    [[nodiscard]] bool IsHandling() const { return _isHandling; }
    [[nodiscard]] size_t Count() const { return _cache.size(); }

    // Removes every mark through the removal action.
    void Clear() {
        std::vector<TView> views;
        views.reserve(_cache.size());
        for (auto& [key, view] : _cache)
            views.push_back(std::move(view));
        _cache.clear();
        _handled.clear();
        _elementsToRemove.clear();
        if (_onRemoveFromGroup)
            for (TView& view : views)
                _onRemoveFromGroup(std::move(view));
    }

    void Dispose() override {
        if (_disposed) return;
        Clear();
        _disposed = true;
        _addAction = nullptr;
        _onRemoveFromGroup = nullptr;
        _isHandling = false;
        if (_disposable) _disposable->Forget();
        _disposable = nullptr;
    }

private:
    void EndPass() {
        ClearNotHandledElements();
        _disposable = nullptr;
        _isHandling = false;
    }

    void ClearNotHandledElements() {
        // Collected first, removed after, so the cache is not changed while it is walked.
        for (const auto& [key, view] : _cache)
            if (!_handled.contains(key)) _elementsToRemove.insert(key);
        for (const TKey& key : _elementsToRemove)
            Remove(key);
        _handled.clear();
        _elementsToRemove.clear();
    }

    std::unordered_map<TKey, TView> _cache;
    std::function<TView(const TKey&)> _addAction;
    std::function<void(TView)> _onRemoveFromGroup;
    std::unordered_set<TKey> _handled;
    std::unordered_set<TKey> _elementsToRemove;
    bool _isHandling = false;
    bool _disposed = false;
    std::shared_ptr<StopHandleDisposable> _disposable;
};

} // namespace game
