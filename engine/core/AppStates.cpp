#include "engine/core/AppStates.h"

#include <atomic>

#include "engine/core/App.h"

namespace eng {

AppStates::~AppStates() {
    // A state that a going state makes anew goes with the slots.
    const std::vector<size_t> made = std::move(_made);
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        _slots[*it].reset();
}

size_t AppStates::NextIndex() {
    static std::atomic<size_t> next{0};
    return next++;
}

AppStates& CurrentAppStates() {
    if (App::HasCurrent()) return StatesOf(App::Current());
    // Never destroyed: what unregisters itself at process exit still finds it.
    static AppStates* const detached = new AppStates();
    return *detached;
}

} // namespace eng
