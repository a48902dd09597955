#pragma once
// Which keys are held down, as the debug tools read them: HeldKeys reads the keys the window holds
// (eng::Keyboard); tests set a KeyboardState's keys by hand.
#include <set>
#include <string_view>

namespace game {

enum class KeyCode { W, A, S, D, Space, LeftControl };

class IKeyboardState {
public:
    virtual ~IKeyboardState() = default;
    [[nodiscard]] virtual bool GetKey(KeyCode key) const = 0;
};

class KeyboardState final : public IKeyboardState {
public:
    [[nodiscard]] bool GetKey(KeyCode key) const override { return _held.contains(key); }
    void SetKey(KeyCode key, bool held) {
        if (held)
            _held.insert(key);
        else
            _held.erase(key);
    }
    void ReleaseAll() { _held.clear(); }

private:
    std::set<KeyCode> _held;
};

// The keys held on the keyboard, by their names there.
class HeldKeys final : public IKeyboardState {
public:
    [[nodiscard]] bool GetKey(KeyCode key) const override;
    [[nodiscard]] static std::string_view KeyName(KeyCode key);
};

} // namespace game
