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
#include <cstdint>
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
        // A key the open pass asked for before it had a mark counts as asked for.
        const bool asked = _isHandling && _askedWithoutMark.erase(instance) > 0;
        _cache.emplace(instance, Entry{std::move(view), asked ? _pass : 0});
        return true;
    }

    TView Get(const TKey& key) {
        if (_disposed) return TView{};
        // One look-up for a cached key, the common case of every frame.
        if (const auto found = _cache.find(key); found != _cache.end()) {
            if (_isHandling) found->second.pass = _pass;
            return found->second.view;
        }
        if (_isHandling) _askedWithoutMark.insert(key);
        if (!AddIfNotExist(key)) return TView{};
        return _cache.find(key)->second.view;
    }

    bool TryGet(const TKey& key, TView& value) {
        value = Get(key);
        return value != TView{};
    }

    bool Remove(const TKey& instance) {
        const auto found = _cache.find(instance);
        if (found == _cache.end()) return false;
        if (_isHandling && found->second.pass == _pass) _askedWithoutMark.insert(instance);
        TView view = std::move(found->second.view);
        _cache.erase(found);
        if (_onRemoveFromGroup) _onRemoveFromGroup(std::move(view));
        return true;
    }

    // Opens a pass, or gives the handle of the one that is open.
    std::shared_ptr<eng::rx::IDisposable> StartHandle() {
        if (!_isHandling) {
            _isHandling = true;
            ++_pass;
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
        for (auto& [key, entry] : _cache)
            views.push_back(std::move(entry.view));
        _cache.clear();
        _askedWithoutMark.clear();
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
        for (const auto& [key, entry] : _cache)
            if (entry.pass != _pass) _elementsToRemove.insert(key);
        for (const TKey& key : _elementsToRemove)
            Remove(key);
        _askedWithoutMark.clear();
        _elementsToRemove.clear();
    }

    // A mark and the number of the last pass that asked for it: a pass asks for its keys without
    // building a set of them every frame.
    struct Entry {
        TView view;
        uint64_t pass = 0;
    };

    std::unordered_map<TKey, Entry> _cache;
    std::function<TView(const TKey&)> _addAction;
    std::function<void(TView)> _onRemoveFromGroup;
    // The passes are numbered from 1; the open one (or the last) is _pass.
    uint64_t _pass = 0;
    // Keys the open pass asked for that have no mark (the factory gave none, or it was removed).
    std::unordered_set<TKey> _askedWithoutMark;
    std::unordered_set<TKey> _elementsToRemove;
    bool _isHandling = false;
    bool _disposed = false;
    std::shared_ptr<StopHandleDisposable> _disposable;
};

} // namespace game
