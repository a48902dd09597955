#pragma once
// Text order as people read it, in the manner of a culture-aware comparison: letters compare
// without regard to case first, punctuation and symbols sort before digits and digits before
// letters; only at an otherwise equal text does case decide (lower case first), then the bytes.
// Covers ASCII; other bytes sort after the letters by their value.
#include <string_view>

namespace game {

// Negative when a sorts before b, 0 when they are the same text, positive otherwise.
[[nodiscard]] int CultureStringCompare(std::string_view a, std::string_view b);

} // namespace game
