#pragma once
// Held while the instructions of a finished drag are applied: the board view ignores pointer
// input meanwhile.
namespace game {

class BoardLocker {
public:
    void Lock() { _locked = true; }
    void Unlock() { _locked = false; }
    [[nodiscard]] bool IsLocked() const { return _locked; }

private:
    bool _locked = false;
};

} // namespace game
