#pragma once
// A keyed map that reports its changes (ordered by key, so iteration is deterministic).
//
// - Add(key, value): ObserveAdd; a key already present writes an error line and changes nothing.
// - Set(key, value): ObserveAdd for a new key, ObserveReplace (key, old, new) for a present one.
// - Remove(key): ObserveRemove (key, value); false when absent.
// - Clear: ObserveReset.
// Events are sent after the map has changed. A const ReactiveDictionary& is the read-only view.
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/rx/FrameTicker.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace eng::rx {

template <typename K, typename V> struct DictionaryAddEvent {
    K key;
    V value;
};

template <typename K, typename V> struct DictionaryRemoveEvent {
    K key;
    V value;
};

template <typename K, typename V> struct DictionaryReplaceEvent {
    K key;
    V oldValue;
    V newValue;
};

template <typename K, typename V, typename Compare = std::less<K>> class ReactiveDictionary {
public:
    using Map = std::map<K, V, Compare>;

    ReactiveDictionary() = default;
    ReactiveDictionary(const ReactiveDictionary&) = delete;
    ReactiveDictionary& operator=(const ReactiveDictionary&) = delete;

    [[nodiscard]] int Count() const { return static_cast<int>(_state->map.size()); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return _state->map.contains(key); }
    // The value under key, or null when absent.
    [[nodiscard]] const V* Find(const K& key) const {
        const auto it = _state->map.find(key);
        return it == _state->map.end() ? nullptr : &it->second;
    }
    [[nodiscard]] bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (!found) return false;
        value = *found;
        return true;
    }
    [[nodiscard]] const Map& Items() const { return _state->map; }
    [[nodiscard]] auto begin() const { return _state->map.cbegin(); }
    [[nodiscard]] auto end() const { return _state->map.cend(); }

    // False (and an error line) when the key is present.
    bool Add(K key, V value) {
        if (ContainsKey(key)) {
            detail::ReportBadArgument("ReactiveDictionary.Add: the key is already present");
            return false;
        }
        _state->map.emplace(key, value);
        _state->add.OnNext(DictionaryAddEvent<K, V>{std::move(key), std::move(value)});
        return true;
    }

    void Set(K key, V value) {
        const auto it = _state->map.find(key);
        if (it == _state->map.end()) {
            Add(std::move(key), std::move(value));
            return;
        }
        V old = std::exchange(it->second, value);
        _state->replace.OnNext(
            DictionaryReplaceEvent<K, V>{std::move(key), std::move(old), std::move(value)});
    }

    bool Remove(const K& key) {
        const auto it = _state->map.find(key);
        if (it == _state->map.end()) return false;
        DictionaryRemoveEvent<K, V> removed{it->first, std::move(it->second)};
        _state->map.erase(it);
        _state->remove.OnNext(removed);
        return true;
    }

    void Clear() {
        _state->map.clear();
        _state->reset.OnNext(Unit{});
    }

    [[nodiscard]] Observable<DictionaryAddEvent<K, V>> ObserveAdd() const {
        return _state->add.AsObservable();
    }
    [[nodiscard]] Observable<DictionaryRemoveEvent<K, V>> ObserveRemove() const {
        return _state->remove.AsObservable();
    }
    [[nodiscard]] Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const {
        return _state->replace.AsObservable();
    }
    [[nodiscard]] Observable<Unit> ObserveReset() const { return _state->reset.AsObservable(); }

private:
    struct State {
        Map map;
        Subject<DictionaryAddEvent<K, V>> add;
        Subject<DictionaryRemoveEvent<K, V>> remove;
        Subject<DictionaryReplaceEvent<K, V>> replace;
        Subject<Unit> reset;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace eng::rx
