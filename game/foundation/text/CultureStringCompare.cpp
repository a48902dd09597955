#include "game/foundation/text/CultureStringCompare.h"

#include <array>
#include <cctype>
#include <cstddef>

namespace game {
namespace {

// Symbols and punctuation in the order of the common collation tables: space first, then
// connector and dash marks, then the other punctuation, then the symbols.
constexpr std::string_view SymbolOrder = " \t\n\r_-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$";

// The first-level weight of a byte: symbols, then digits, then letters (case folded), then the rest.
int PrimaryWeight(unsigned char c) {
    if (const size_t symbol = SymbolOrder.find(static_cast<char>(c)); symbol != std::string_view::npos)
        return static_cast<int>(symbol);
    constexpr int digits = static_cast<int>(SymbolOrder.size());
    if (c >= '0' && c <= '9') return digits + (c - '0');
    constexpr int letters = digits + 10;
    if (std::isalpha(c)) return letters + (std::tolower(c) - 'a');
    constexpr int others = letters + 26;
    return others + c;
}

int Sign(int value) { return (value > 0) - (value < 0); }

} // namespace

int CultureStringCompare(std::string_view a, std::string_view b) {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        const int primary =
            PrimaryWeight(static_cast<unsigned char>(a[i])) - PrimaryWeight(static_cast<unsigned char>(b[i]));
        if (primary != 0) return Sign(primary);
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    // Same letters: the first difference in case decides, lower case first.
    for (size_t i = 0; i < common; ++i) {
        const bool lowerA = std::islower(static_cast<unsigned char>(a[i])) != 0;
        const bool lowerB = std::islower(static_cast<unsigned char>(b[i])) != 0;
        if (a[i] != b[i] && lowerA != lowerB) return lowerA ? -1 : 1;
    }
    return Sign(a.compare(b));
}

} // namespace game
