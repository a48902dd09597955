#pragma once
// Keeps the C library's heap in huge pages where the system offers them (Linux transparent huge
// pages, also when they are given only on request). A late game keeps tens of megabytes of small
// objects on the heap: a crowd's entities, components, callbacks and paths. In 4 KB pages a frame
// that walks the crowd misses the address cache on nearly every object it reads; in 2 MB pages on
// few.
//
// Tend() runs once a frame and costs nothing while the heap does not grow. Once its top has risen
// by a whole huge page, the frames that follow collapse what it gained, one huge page a frame: the
// system copies the page, a pause of one to a few milliseconds in each of those frames, after a
// scene loads or a colony grows. Where huge pages are not offered, or the system refuses them, it
// does nothing.
#include <cstddef>
#include <cstdint>

namespace eng {

class HeapPages {
public:
    static constexpr size_t HugePage = size_t{2} << 20;

    void Tend();
    // Bytes of the heap collapsed so far.
    [[nodiscard]] size_t Collapsed() const { return _collapsed; }

private:
    // Where the heap's collapsed huge pages end (0 before the first look).
    uintptr_t _collapsedTo = 0;
    size_t _collapsed = 0;
    bool _refused = false;
};

} // namespace eng
