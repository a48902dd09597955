#pragma once
// What a colonist's or the bear's behaviour shows: reactive values the states write and the view's
// animation follows. Each also serves as its agent's state controller (the walking speed that the
// simulation measures). Observers hear of changes only.
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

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
        return _moveSpeed;
    }
    void AffectSleeping(bool value) override { _isSleeping.SetValue(value); }
    void AffectWalking(bool value) override { _isWalking.SetValue(value); }
    void AffectWorking(bool value) override { _isWorking.SetValue(value); }
    void AffectWorkId(int value) override { _workId.SetValue(value); }
    void AffectMove(float moveSpeed) override { _moveSpeed.SetValue(moveSpeed); }
    void Dispose() override {
        _isSleeping.Dispose();
        _isWalking.Dispose();
        _moveSpeed.Dispose();
        _isWorking.Dispose();
        _workId.Dispose();
    }

private:
    eng::rx::ReactiveProperty<bool> _isSleeping{false};
    eng::rx::ReactiveProperty<bool> _isWalking{false};
    eng::rx::ReactiveProperty<float> _moveSpeed{0.0f};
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
        return _moveSpeed;
    }
    void AffectRewarding(bool value) override { _isRewarding.SetValue(value); }
    void AffectWalking(bool value) override { _isWalking.SetValue(value); }
    void AffectMove(float moveSpeed) override { _moveSpeed.SetValue(moveSpeed); }
    void Dispose() override {
        _isRewarding.Dispose();
        _isWalking.Dispose();
        _moveSpeed.Dispose();
    }

private:
    eng::rx::ReactiveProperty<bool> _isRewarding{false};
    eng::rx::ReactiveProperty<bool> _isWalking{false};
    eng::rx::ReactiveProperty<float> _moveSpeed{0.0f};
};

} // namespace game
