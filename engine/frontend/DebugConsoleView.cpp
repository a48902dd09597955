#include "engine/frontend/DebugConsoleView.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/debug/DebugConsole.h"

namespace eng::frontend {
namespace {

using debug::DebugConsole;
using debug::OptionKind;

void DrawOption(const std::string& category, const DebugConsole::OptionEntry& option) {
    ImGui::PushID(option.name.c_str());
    const char* name = option.name.c_str();
    if (option.kind == OptionKind::Action) {
        if (ImGui::Button(name)) DebugConsole::Invoke(category, option.name);
        ImGui::PopID();
        return;
    }
    if (option.readOnly) {
        const std::string text = DebugConsole::GetText(category, option.name).value_or("?");
        ImGui::Text("%s: %s", name, text.c_str());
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
        if (ImGui::InputInt(name, &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue))
            DebugConsole::Set<int>(category, option.name, value);
        break;
    }
    case OptionKind::Float: {
        float value = DebugConsole::Get<float>(category, option.name).value_or(0);
        if (ImGui::InputFloat(name, &value, 0, 0, "%.3f", ImGuiInputTextFlags_EnterReturnsTrue))
            DebugConsole::Set<float>(category, option.name, value);
        break;
    }
    case OptionKind::String: {
        std::array<char, 256> buffer{};
        const std::string value = DebugConsole::Get<std::string>(category, option.name).value_or("");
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
    ImGui::SetNextWindowSize(ImVec2(360, 420), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Debug console (F1)", &open)) {
        ImGui::End();
        return;
    }
    if (!DebugConsole::IsEnabled()) ImGui::TextUnformatted("The debug console is off in this build.");
    // A snapshot: an action may register or drop options while the list is drawn.
    for (const DebugConsole::CategoryEntry& category : DebugConsole::List()) {
        if (!ImGui::CollapsingHeader(category.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
        ImGui::PushID(category.name.c_str());
        for (const auto& option : category.options)
            DrawOption(category.name, option);
        ImGui::PopID();
    }
    ImGui::End();
}

} // namespace eng::frontend
