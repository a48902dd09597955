#include "engine/core/HeapPages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define THAW_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THAW_OWN_ALLOCATOR 1
#endif
#endif

namespace {

// Whether the system gives huge pages, at least to those who ask.
bool HugePagesOffered() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    std::getline(setting, line);
    return line.find("[always]") != std::string::npos || line.find("[madvise]") != std::string::npos;
}

// Kilobytes of the heap's mappings that lie in huge pages.
size_t HeapHugeKilobytes() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inHeap = false;
    size_t kilobytes = 0;
    while (std::getline(smaps, line)) {
        // A mapping's line starts with its address range; its fields follow it.
        if (line.find('-') < line.find(' ')) {
            inHeap = line.find("[heap]") != std::string::npos;
            continue;
        }
        if (inHeap && line.rfind("AnonHugePages:", 0) == 0) {
            std::istringstream in(line.substr(14));
            size_t value = 0;
            in >> value;
            kilobytes += value;
        }
    }
    return kilobytes;
}

} // namespace

TEST(HeapPagesTest, AHeapGrownByACrowdOfSmallObjectsIsCollapsedWithEveryObjectAsItWas) {
#ifdef THAW_OWN_ALLOCATOR
    GTEST_SKIP() << "the address sanitizer's allocator keeps its objects off the heap";
#endif
    if (!HugePagesOffered()) GTEST_SKIP() << "this system gives no huge pages";
    eng::HeapPages pages;
    // A huge page a frame: enough frames to reach the heap's top.
    const auto tendAll = [&pages] {
        for (int frame = 0; frame < 64; ++frame)
            pages.Tend();
    };
    tendAll();
    const size_t before = pages.Collapsed();
    // Some 10 MB in objects of a line each, as a crowd's components are.
    using Object = std::array<uint32_t, 16>;
    std::vector<std::unique_ptr<Object>> objects;
    for (uint32_t i = 0; i < 131072; ++i) {
        objects.push_back(std::make_unique<Object>());
        objects.back()->fill(i);
    }
    pages.Tend();
    EXPECT_EQ(pages.Collapsed() - before, eng::HeapPages::HugePage);
    tendAll();
    EXPECT_GE(pages.Collapsed() - before, 4 * eng::HeapPages::HugePage);
    EXPECT_GE(HeapHugeKilobytes(), 4 * eng::HeapPages::HugePage / 1024);
    bool kept = true;
    for (uint32_t i = 0; i < objects.size(); ++i)
        for (const uint32_t value : *objects[i])
            kept = kept && value == i;
    EXPECT_TRUE(kept);
    // Nothing grown, nothing more to do.
    const size_t after = pages.Collapsed();
    pages.Tend();
    EXPECT_EQ(pages.Collapsed(), after);
}
