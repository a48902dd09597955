#pragma once
// The kitchen's line of colonist ids, the head first. Every colonist in the line reads its place
// each frame, so the place is kept with the id and read in constant time; the head leaving (the
// usual way out) costs constant time too, and a colonist leaving from further back renumbers the
// ones behind it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <unordered_map>

namespace game {

class ColonistQueue {
public:
    ColonistQueue() = default;
    ColonistQueue(std::initializer_list<int64_t> ids);

    void push_back(int64_t id);
    // Takes every entry of the id out of the line.
    void remove(int64_t id);

    // The number of colonists before the id's first entry; -1 when it is not in the line.
    [[nodiscard]] int IndexOf(int64_t id) const;
    [[nodiscard]] size_t size() const { return _ids.size(); }
    [[nodiscard]] bool empty() const { return _ids.empty(); }
    [[nodiscard]] int64_t front() const { return _ids.front(); }

private:
    std::deque<int64_t> _ids;
    // Each id's first entry, counted from the first entry the line ever had (its place is that
    // less the entries that left from the head), and how many entries it has.
    struct Entry {
        int64_t first = 0;
        int count = 0;
    };
    std::unordered_map<int64_t, Entry> _entries;
    int64_t _leftFromHead = 0;
};

} // namespace game
