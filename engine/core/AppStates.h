#pragma once
// The engine's run state: the shared random generator, the guid generator, the live virtual cameras and
// navigation surfaces, the key presses, the debug console's options, the layer names and the render texture
// ids. One set per App, so that a fresh App (each test's) starts from defaults and nothing of an earlier run
// reaches into it. Each module keeps its part in a struct of its own, made on first use:
//
//     struct Cameras { std::vector<VirtualCamera*> live; };
//     AppState<Cameras>().live.push_back(this);              // the live App's
//     StatesOf(app).Get<Cameras>().live.push_back(this);      // a given App's
//
// An App makes its set when it is constructed and destroys it in its destructor (the set is kept
// beside the App, not in its class, so the many files that include App.h do not depend on it).
// While no App is alive the state is the process's detached set (tools, and tests without an App).
//
// Process-wide on purpose: the current App itself (the way to its state), the log sinks (a line
// may be written before the first App and after the last, and a test's capture spans its apps),
// the device's screen and settings (the machine's, not a run's: the window or a test sets them
// around its apps), the coroutine frame pool (memory, no state), the scene and template builders
// (code, not run state: tests and tools register them before their App and drop them after), the
// material property ids (a
// name's id must not change while code keeps it), the default serializer settings (the game adds
// no converter to them: each reader passes its own), the frame schedulers and tween managers (each
// already belongs to one App and goes with its frame loop), the current scene manager and project
// context (pointers to live objects, cleared when they go) and constant caches of facts about types.
#include <memory>
#include <vector>

namespace eng {

class AppStates {
public:
    AppStates() = default;
    // Newest state first, so that a state made later (which may use an earlier one) goes first.
    ~AppStates();
    AppStates(const AppStates&) = delete;
    AppStates& operator=(const AppStates&) = delete;

    template <class T> [[nodiscard]] T& Get() {
        const size_t index = IndexOf<T>();
        if (index >= _slots.size() || !_slots[index]) {
            std::shared_ptr<void> made = std::make_shared<T>(); // may make the states it uses first
            if (index >= _slots.size()) _slots.resize(index + 1);
            _slots[index] = std::move(made);
            _made.push_back(index);
        }
        return *static_cast<T*>(_slots[index].get());
    }

private:
    [[nodiscard]] static size_t NextIndex();
    template <class T> [[nodiscard]] static size_t IndexOf() {
        static const size_t index = NextIndex();
        return index;
    }

    std::vector<std::shared_ptr<void>> _slots;
    std::vector<size_t> _made; // slot indices in the order their states were made
};

class App;

// The states of a live App.
[[nodiscard]] AppStates& StatesOf(const App& app);
// The live App's states, or the detached set while no App is alive.
[[nodiscard]] AppStates& CurrentAppStates();

template <class T> [[nodiscard]] T& AppState() { return CurrentAppStates().Get<T>(); }

} // namespace eng
