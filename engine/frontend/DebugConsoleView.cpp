/*
 * Redraws the debug console from the registry on each call and keeps no option values between
 * calls: an editor reads its option's current value, hands ImGui a local copy and writes that copy
 * back when the widget reports an edit. DrawDebugConsole places the window, then walks the
 * categories and calls DrawOption for the options under each open header. OptionLabel shortens
 * what is shown, while lookups go on using the full name.
 */
#include "engine/frontend/DebugConsoleView.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <string>

#include "engine/debug/DebugConsole.h"

namespace eng::frontend {
namespace {

using debug::DebugConsole;
using debug::OptionKind;

// The window keeps this far inside the game's window on every side.
constexpr float ScreenMargin = 8;

// The end of an id "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx-" (hex digits) starting at at, or npos.
size_t IdEnd(const std::string& name, size_t at) {
    // A dash must follow each group, the last one included, so a match spans 32 digits and 5
    // dashes and returns at + 37. The length is tested before each character is read, so a name
    // that ends early gives npos.
    static constexpr std::array<size_t, 5> Groups{8, 4, 4, 4, 12};
    for (const size_t digits : Groups) {
        for (size_t k = 0; k < digits; ++k, ++at)
            if (at >= name.size() || !std::isxdigit(static_cast<unsigned char>(name[at])))
                return std::string::npos;
        if (at >= name.size() || name[at] != '-') return std::string::npos;
        ++at;
    }
    return at;
}

} // namespace

std::string OptionLabel(const std::string& name) {
    std::string out;
    size_t i = 0;
    while (i < name.size()) {
        const size_t open = IdEnd(name, i);
        // An id is replaced only when a bracket opens right behind it and closes later. For
        // "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]" open is 37 and close is 47: the label
        // takes the 9 characters from 38, and i moves to 48, the end.
        const size_t close = open != std::string::npos && open < name.size() && name[open] == '['
                                 ? name.find(']', open)
                                 : std::string::npos;
        if (close == std::string::npos) {
            // One character is copied and the search restarts at the next, so an id in the middle
            // of a name is found too, and an id without brackets stays in the label.
            out += name[i++];
            continue;
        }
        out += name.substr(open + 1, close - open - 1);
        i = close + 1;
    }
    return out;
}

namespace {

void DrawOption(const std::string& category, const DebugConsole::OptionEntry& option) {
    // The full name forms the ImGui id, because two options can have the same label once their ids
    // are cut out. Each way out of this function has to pop it again.
    ImGui::PushID(option.name.c_str());
    const std::string label = OptionLabel(option.name);
    const char* name = label.c_str();
    // Tested before readOnly, so an action gets its button whatever that flag says.
    if (option.kind == OptionKind::Action) {
        // As wide as the window, so a long label is cut inside the button, not by the window.
        if (ImGui::Button(name, ImVec2(-FLT_MIN, 0))) DebugConsole::Invoke(category, option.name);
        ImGui::PopID();
        return;
    }
    if (option.readOnly) {
        const std::string text = DebugConsole::GetText(category, option.name).value_or("?");
        ImGui::TextWrapped("%s: %s", name, text.c_str());
        ImGui::PopID();
        return;
    }
    switch (option.kind) {
    case OptionKind::Bool: {
        bool value = DebugConsole::Get<bool>(category, option.name).value_or(false);
        if (ImGui::Checkbox(name, &value)) DebugConsole::Set<bool>(category, option.name, value);
        break;
    }
    case OptionKind::Int: {
        int value = DebugConsole::Get<int>(category, option.name).value_or(0);
        // With this flag a typed number is reported on Enter, not at each keystroke, so half-typed
        // values don't reach the option.
        if (ImGui::InputInt(name, &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue))
            DebugConsole::Set<int>(category, option.name, value);
        break;
    }
    case OptionKind::Float: {
        float value = DebugConsole::Get<float>(category, option.name).value_or(0);
        // A step of 0 leaves out the plus and minus buttons that the integer editor has.
        if (ImGui::InputFloat(name, &value, 0, 0, "%.3f", ImGuiInputTextFlags_EnterReturnsTrue))
            DebugConsole::Set<float>(category, option.name, value);
        break;
    }
    case OptionKind::String: {
        std::array<char, 256> buffer{};
        const std::string value = DebugConsole::Get<std::string>(category, option.name).value_or("");
        // At most 255 bytes go into the zeroed buffer, so the text ImGui edits in place keeps its
        // terminating zero.
        std::copy_n(value.c_str(), std::min(value.size(), buffer.size() - 1), buffer.data());
        if (ImGui::InputText(name, buffer.data(), buffer.size(), ImGuiInputTextFlags_EnterReturnsTrue))
            DebugConsole::Set<std::string>(category, option.name, std::string(buffer.data()));
        break;
    }
    case OptionKind::Action:
        break;
    }
    ImGui::PopID();
}

} // namespace

void DrawDebugConsole(bool& open) {
    if (!open) return;
    // Inside the game's window however small it is: no wider or taller than it, and moved back in
    // when a resize leaves it hanging over an edge.
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // At least 1 pixel, so a tiny or zero display size can't produce a negative window size.
    const ImVec2 room{std::max(1.0f, display.x - 2 * ScreenMargin),
                      std::max(1.0f, display.y - 2 * ScreenMargin)};
    ImGui::SetNextWindowPos(ImVec2(ScreenMargin, ScreenMargin), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(std::min(360.0f, room.x), std::min(420.0f, room.y)),
                             ImGuiCond_FirstUseEver);
    // The minimum is capped by room as well, which keeps it from exceeding the maximum: on a
    // display 100 wide, room is 84 and so is the minimum width, not 120.
    ImGui::SetNextWindowSizeConstraints(ImVec2(std::min(120.0f, room.x), std::min(80.0f, room.y)), room);
    if (!ImGui::Begin("Debug console (F1)", &open)) {
        // ImGui wants End after Begin even when Begin returns false for a collapsed window.
        ImGui::End();
        return;
    }
    const ImVec2 at = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. On a display 800 wide, a window 360 wide at x 700 moves to 800 - 8 - 360 = 432.
    const ImVec2 inside{
        std::clamp(at.x, ScreenMargin, std::max(ScreenMargin, display.x - ScreenMargin - size.x)),
        std::clamp(at.y, ScreenMargin, std::max(ScreenMargin, display.y - ScreenMargin - size.y))};
    if (inside.x != at.x || inside.y != at.y) ImGui::SetWindowPos(inside);
    // Fields leave room for their labels at the right.
    ImGui::PushItemWidth(-ImGui::GetFontSize() * 7);
    if (!DebugConsole::IsEnabled()) ImGui::TextUnformatted("The debug console is off in this build.");
    // A snapshot: an action may register or drop options while the list is drawn.
    for (const DebugConsole::CategoryEntry& category : DebugConsole::List()) {
        if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        // Scopes the options by category, so equal option names in two categories stay separate
        // widgets.
        ImGui::PushID(category.name.c_str());
        for (const auto& option : category.options)
            DrawOption(category.name, option);
        ImGui::PopID();
    }
    ImGui::PopItemWidth();
    ImGui::End();
}

} // namespace eng::frontend
