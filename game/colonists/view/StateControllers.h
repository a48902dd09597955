#pragma once
// What a colonist's or the bear's behaviour shows: reactive values the states write and the view's
// animation follows. Each also serves as its agent's state controller (the walking speed that the
// simulation measures). Observers hear of changes only. The walking speed, set every frame, is
// compared with a copy kept in the controller, so that an unchanged speed (a colonist standing or
// walking on at its pace) reads nothing more.
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

// The walking speed and a copy of it next to its owner.
class MoveSpeedProperty {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Property() const { return _property; }
    void Affect(float speed) {
        if (speed == _held) return;
        _held = speed;
        _property.SetValue(speed);
    }
    void Dispose() { _property.Dispose(); }

private:
    float _held = 0.0f;
    eng::rx::ReactiveProperty<float> _property{0.0f};
};

class ColonistStateController final : public IColonistStateController, public IAgentStateController {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsSleeping() const override {
        return _isSleeping;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsWalking() const override {
        return _isWalking;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsWorking() const override {
        return _isWorking;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& WorkId() const override { return _workId; }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& MoveSpeed() const override {
        return _moveSpeed.Property();
    }
    void AffectSleeping(bool value) override { _isSleeping.SetValue(value); }
    void AffectWalking(bool value) override { _isWalking.SetValue(value); }
    void AffectWorking(bool value) override { _isWorking.SetValue(value); }
    void AffectWorkId(int value) override { _workId.SetValue(value); }
    void AffectMove(float moveSpeed) override { _moveSpeed.Affect(moveSpeed); }
    void Dispose() override {
        _isSleeping.Dispose();
        _isWalking.Dispose();
        _moveSpeed.Dispose();
        _isWorking.Dispose();
        _workId.Dispose();
    }

private:
    MoveSpeedProperty _moveSpeed; // first: the one set every frame
    eng::rx::ReactiveProperty<bool> _isSleeping{false};
    eng::rx::ReactiveProperty<bool> _isWalking{false};
    eng::rx::ReactiveProperty<bool> _isWorking{false};
    eng::rx::ReactiveProperty<int> _workId{0};
};

class BearStateController final : public IBearStateController, public IAgentStateController {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsRewarding() const override {
        return _isRewarding;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& IsWalking() const override {
        return _isWalking;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& MoveSpeed() const override {
        return _moveSpeed.Property();
    }
    void AffectRewarding(bool value) override { _isRewarding.SetValue(value); }
    void AffectWalking(bool value) override { _isWalking.SetValue(value); }
    void AffectMove(float moveSpeed) override { _moveSpeed.Affect(moveSpeed); }
    void Dispose() override {
        _isRewarding.Dispose();
        _isWalking.Dispose();
        _moveSpeed.Dispose();
    }

private:
    MoveSpeedProperty _moveSpeed; // first: the one set every frame
    eng::rx::ReactiveProperty<bool> _isRewarding{false};
    eng::rx::ReactiveProperty<bool> _isWalking{false};
};

} // namespace game
