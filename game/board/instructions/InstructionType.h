#pragma once
// What one instruction does to a board. The values are stable: the handlers' choice relies on them.
namespace game {

enum class InstructionType : int {
    None = 0,           // no board change; the open view returns to its resting state
    Move = 10,          // the element of SourceCell goes to the empty TargetCell
    Destroy = 20,       // the element of SourceCell is removed
    Create = 30,        // a new element SourceElementId is put into SourceCell
    SelectCell = 40,    // the open view selects SourceCell
    AssignOrder = 50,   // the element of SourceCell is reserved for the order ids Orders
    UnassignOrder = 60, // the element of SourceCell is released from the order ids Orders
    RemoveHider = 70,   // the element of SourceCell is uncovered
    Swap = 80,          // the elements of SourceCell and TargetCell change places
    RemoveBlocker = 90, // the element of SourceCell is unlocked
};

// The member's name, for log lines; "unknown" for a value that is none of them.
[[nodiscard]] constexpr const char* ToString(InstructionType type) {
    switch (type) {
    case InstructionType::None:
        return "None";
    case InstructionType::Move:
        return "Move";
    case InstructionType::Destroy:
        return "Destroy";
    case InstructionType::Create:
        return "Create";
    case InstructionType::SelectCell:
        return "SelectCell";
    case InstructionType::AssignOrder:
        return "AssignOrder";
    case InstructionType::UnassignOrder:
        return "UnassignOrder";
    case InstructionType::RemoveHider:
        return "RemoveHider";
    case InstructionType::Swap:
        return "Swap";
    case InstructionType::RemoveBlocker:
        return "RemoveBlocker";
    }
    return "unknown";
}

} // namespace game
