#pragma once
// The phases of the colonists' day. A flags set: a schedule entry names one phase, a filter may
// name several (Everything is all four).
#include <type_traits>

namespace game {

enum class MainSchedulePhaseTypes : int {
    None = 0,
    Work = 2,
    Eat = 4,
    Sleep = 8,
    Expedition = 16,
    Everything = 30,
};

[[nodiscard]] constexpr MainSchedulePhaseTypes operator|(MainSchedulePhaseTypes a, MainSchedulePhaseTypes b) {
    return static_cast<MainSchedulePhaseTypes>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr MainSchedulePhaseTypes operator&(MainSchedulePhaseTypes a, MainSchedulePhaseTypes b) {
    return static_cast<MainSchedulePhaseTypes>(static_cast<int>(a) & static_cast<int>(b));
}
// Whether every flag of `flags` is set in `value` (None is in every value).
[[nodiscard]] constexpr bool HasFlag(MainSchedulePhaseTypes value, MainSchedulePhaseTypes flags) {
    return (value & flags) == flags;
}

} // namespace game
