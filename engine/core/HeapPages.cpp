#include "engine/core/HeapPages.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#endif

namespace eng {

#if defined(__linux__)
namespace {

#ifndef MADV_COLLAPSE
constexpr int MADV_COLLAPSE = 25; // Linux 6.1
#endif

constexpr uintptr_t Down(uintptr_t at) { return at & ~(uintptr_t{HeapPages::HugePage} - 1); }
constexpr uintptr_t Up(uintptr_t at) { return Down(at + HeapPages::HugePage - 1); }

// The start of the heap's mapping, 0 when there is none to be found.
uintptr_t HeapStart() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return 0;
    uintptr_t start = 0;
    char line[512];
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long from = 0;
        unsigned long to = 0;
        char name[64] = "";
        if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %63s", &from, &to, name) == 3 &&
            std::string_view(name) == "[heap]") {
            start = from;
            break;
        }
    }
    std::fclose(maps);
    return start;
}

} // namespace
#endif

void HeapPages::Tend() {
#if defined(__linux__)
    if (_refused) return;
    const uintptr_t top = Down(reinterpret_cast<uintptr_t>(sbrk(0)));
    if (top <= _collapsedTo) return;
    if (_collapsedTo == 0) {
        const uintptr_t start = HeapStart();
        if (start == 0) {
            _refused = true;
            return;
        }
        _collapsedTo = Up(start);
        if (top <= _collapsedTo) return;
    }
    // Best effort: a page the system cannot collapse now stays as it is, and is not tried again.
    const uintptr_t end = _collapsedTo + HugePage;
    if (madvise(reinterpret_cast<void*>(_collapsedTo), HugePage, MADV_COLLAPSE) == 0)
        _collapsed += HugePage;
    else if (errno == EINVAL || errno == EPERM)
        _refused = true; // no huge pages on this system
    _collapsedTo = end;
#endif
}

} // namespace eng
