#pragma once
// A board generator's live timer: how many elements it can still produce now and how long until the
// next unit comes back, with the level model's maximums. TimerDTO is the read-only face the
// generator, the HUD's cooldown display and the reset-generator popup watch.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

class TimerDTO {
public:
    template <typename T> using Value = std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<T>>;
    TimerDTO(Value<int> maxCapacity, Value<int> currentCapacity, Value<float> maxRestoreRate,
             Value<float> currentRestoreRate)
        : _maxCapacity(std::move(maxCapacity)), _currentCapacity(std::move(currentCapacity)),
          _maxRestoreRate(std::move(maxRestoreRate)), _currentRestoreRate(std::move(currentRestoreRate)) {}

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& MaxCapacity() const { return *_maxCapacity; }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& CurrentCapacity() const {
        return *_currentCapacity;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& MaxRestoreRate() const {
        return *_maxRestoreRate;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& CurrentRestoreRate() const {
        return *_currentRestoreRate;
    }

private:
    Value<int> _maxCapacity;
    Value<int> _currentCapacity;
    Value<float> _maxRestoreRate;
    Value<float> _currentRestoreRate;
};

class Timer final : public eng::rx::IDisposable {
public:
    Timer(int maxCapacity, float maxRestoreRate, int currentCapacity, float currentRestoreRate)
        : MaxCapacity(maxCapacity), MaxRestoreRate(maxRestoreRate), CurrentCapacity(currentCapacity),
          CurrentRestoreRate(currentRestoreRate) {}

    // A timer at or above its maximum is full: the maximum capacity, and a whole wait ahead.
    void Validate();
    [[nodiscard]] bool IsFull() const { return CurrentCapacity.Value() >= MaxCapacity.Value(); }
    [[nodiscard]] std::shared_ptr<TimerDTO> ToDto() const;
    void Dispose() override;

    eng::rx::ReactiveProperty<int> MaxCapacity;      // the level model's Capacity
    eng::rx::ReactiveProperty<float> MaxRestoreRate; // the level model's RestoreDuration, seconds
    eng::rx::ReactiveProperty<int> CurrentCapacity;
    eng::rx::ReactiveProperty<float> CurrentRestoreRate;
};

// Equal when the board ids are.
struct TimerKey {
    std::string BoardId;
    [[nodiscard]] bool operator==(const TimerKey& other) const { return BoardId == other.BoardId; }
};

} // namespace game

template <> struct std::hash<game::TimerKey> {
    [[nodiscard]] size_t operator()(const game::TimerKey& key) const {
        return key.BoardId.empty() ? 0 : std::hash<std::string>{}(key.BoardId);
    }
};
