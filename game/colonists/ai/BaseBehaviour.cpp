/*
 * Builds the log lines of behaviour states, taking the class name from the object's dynamic type,
 * so a derived state logs under its own name.
 */
#include "game/colonists/ai/BaseBehaviour.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <typeinfo>

#include "game/colonists/ai/AiDebug.h"
#include "game/ecs/extensions/ClassName.h"

namespace game {

namespace {

struct Mark {
    std::string_view word;
    std::string_view text;
};

// In the order they are tried; the first that matches counts.
constexpr std::array<Mark, 4> Marks = {Mark{"start", " : [Start state] "}, Mark{"end", " : [Finish state] "},
                                       Mark{"finish", " : [Finish state]  "},
                                       Mark{"stop", " : [Stop state] "}};

// The size check keeps std::equal from reading past a short text; the casts are there because
// tolower is undefined for negative char values.
bool StartsWithIgnoringCase(const std::string& text, std::string_view word) {
    if (text.size() < word.size()) return false;
    return std::equal(word.begin(), word.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

// Matches a bare prefix, not a whole word, and keeps what follows it: "Ending" for class X gives
// "X : [Finish state] ing".
std::string BaseBehaviour::Line(const std::string& className, const std::string& message) {
    for (const Mark& mark : Marks)
        if (StartsWithIgnoringCase(message, mark.word))
            return className + std::string(mark.text) + message.substr(mark.word.size());
    return className + " : " + message;
}

void BaseBehaviour::Log(std::string message) {
    AiDebug::Log(Line(UnqualifiedClassName(typeid(*this)), message));
}

} // namespace game
