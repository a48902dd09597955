#include "game/colonists/states/ColonistQueue.h"

#include <algorithm>

namespace game {

ColonistQueue::ColonistQueue(std::initializer_list<int64_t> ids) {
    for (const int64_t id : ids)
        push_back(id);
}

void ColonistQueue::push_back(int64_t id) {
    Entry& entry =
        _entries.try_emplace(id, Entry{_leftFromHead + static_cast<int64_t>(_ids.size()), 0}).first->second;
    ++entry.count;
    _ids.push_back(id);
}

void ColonistQueue::remove(int64_t id) {
    const auto found = _entries.find(id);
    if (found == _entries.end()) return;
    const auto at = static_cast<size_t>(found->second.first - _leftFromHead);
    const bool once = found->second.count == 1;
    _entries.erase(found);
    if (at == 0 && once) {
        _ids.pop_front();
        ++_leftFromHead;
        return;
    }
    _ids.erase(std::remove(_ids.begin() + static_cast<std::ptrdiff_t>(at), _ids.end(), id), _ids.end());
    // The ones behind moved up: an id's first entry is the first of its entries seen from here on,
    // the only one whose new place is smaller than the one it had.
    for (size_t i = at; i < _ids.size(); ++i) {
        int64_t& first = _entries[_ids[i]].first;
        first = std::min(first, _leftFromHead + static_cast<int64_t>(i));
    }
}

int ColonistQueue::IndexOf(int64_t id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? -1 : static_cast<int>(found->second.first - _leftFromHead);
}

} // namespace game
